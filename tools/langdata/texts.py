#!/usr/bin/env python3
"""The game's text tables, written out as resources/Configs/Local/Languages/<code>.json.

Keys are the English texts. Each row below gives one key and its text in every offered
language, in the order of LANGS. Run this after editing; scripts/checks/language-keys tells
which keys used by templates and code are missing.
"""
import json
import os
import sys

# Device-language number and code, in the order of the language page.
LANGS = [
    (10, "en"), (40, "zh-CN"), (22, "ja"), (23, "ko"), (14, "fr"), (15, "de"), (34, "es"), (28, "pt"),
    (21, "it"), (30, "ru"), (1, "ar"), (36, "th"), (39, "vi"), (20, "id"), (18, "hu"), (29, "ro"),
]
CODES = [c for _, c in LANGS if c != "en"]

# key: {code: text}
T = {}


def row(key, zh, ja, ko, fr, de, es, pt, it, ru, ar, th, vi, id_, hu, ro):
    T[key] = dict(zip(CODES, [zh, ja, ko, fr, de, es, pt, it, ru, ar, th, vi, id_, hu, ro]))


row("Settings", "设置", "設定", "설정", "Paramètres", "Einstellungen", "Ajustes", "Configurações", "Impostazioni",
    "Настройки", "الإعدادات", "การตั้งค่า", "Cài đặt", "Pengaturan", "Beállítások", "Setări")
row("Sound", "音效", "効果音", "효과음", "Son", "Ton", "Sonido", "Som", "Suono", "Звук", "الصوت", "เสียง", "Âm thanh",
    "Suara", "Hang", "Sunet")
row("Vibration", "振动", "バイブレーション", "진동", "Vibration", "Vibration", "Vibración", "Vibração", "Vibrazione",
    "Вибрация", "الاهتزاز", "การสั่น", "Rung", "Getar", "Rezgés", "Vibrații")
row("Timer", "计时器", "タイマー", "타이머", "Chronomètre", "Timer", "Cronómetro", "Cronômetro", "Timer", "Таймер",
    "المؤقت", "ตัวจับเวลา", "Đồng hồ", "Pengatur waktu", "Időzítő", "Cronometru")
row("Notifications", "通知", "通知", "알림", "Notifications", "Benachrichtigungen", "Notificaciones", "Notificações",
    "Notifiche", "Уведомления", "الإشعارات", "การแจ้งเตือน", "Thông báo", "Notifikasi", "Értesítések", "Notificări")
row("Mistake Limit", "错误限制", "ミスの上限", "실수 제한", "Limite d'erreurs", "Fehlerlimit", "Límite de errores",
    "Limite de erros", "Limite di errori", "Лимит ошибок", "حد الأخطاء", "จำกัดจำนวนครั้งที่ผิด", "Giới hạn lỗi",
    "Batas kesalahan", "Hibakorlát", "Limită de greșeli")
row("Number First", "先选数字", "数字を先に選ぶ", "숫자 먼저 선택", "Chiffre d'abord", "Zahl zuerst", "Número primero",
    "Número primeiro", "Prima il numero", "Сначала цифра", "الرقم أولاً", "เลือกตัวเลขก่อน", "Chọn số trước",
    "Angka dulu", "Előbb a szám", "Mai întâi cifra")
row("Highlight Areas", "高亮区域", "エリアをハイライト", "영역 강조", "Surligner les zones", "Bereiche hervorheben",
    "Resaltar áreas", "Destacar áreas", "Evidenzia aree", "Подсвечивать области", "تمييز المناطق",
    "ไฮไลต์พื้นที่", "Tô sáng vùng", "Sorot area", "Területek kiemelése", "Evidențiază zonele")
row("Highlight Identical Numbers", "高亮相同数字", "同じ数字をハイライト", "같은 숫자 강조",
    "Surligner les chiffres identiques", "Gleiche Zahlen hervorheben", "Resaltar números iguales",
    "Destacar números iguais", "Evidenzia numeri uguali", "Подсвечивать одинаковые цифры", "تمييز الأرقام المتطابقة",
    "ไฮไลต์ตัวเลขที่เหมือนกัน", "Tô sáng số giống nhau", "Sorot angka yang sama", "Azonos számok kiemelése",
    "Evidențiază cifrele identice")
row("Hide Completed Numbers", "隐藏已完成的数字", "完成した数字を隠す", "완성된 숫자 숨기기",
    "Masquer les chiffres complétés", "Fertige Zahlen ausblenden", "Ocultar números completados",
    "Ocultar números concluídos", "Nascondi i numeri completati", "Скрывать заполненные цифры",
    "إخفاء الأرقام المكتملة", "ซ่อนตัวเลขที่ครบแล้ว", "Ẩn số đã hoàn thành", "Sembunyikan angka yang selesai",
    "Kész számok elrejtése", "Ascunde cifrele completate")
row("Auto-Remove Notes", "自动清除笔记", "メモを自動で消す", "메모 자동 삭제", "Effacer les notes automatiquement",
    "Notizen automatisch entfernen", "Borrar notas automáticamente", "Remover notas automaticamente",
    "Rimuovi note automaticamente", "Автоудаление заметок", "إزالة الملاحظات تلقائيًا", "ลบโน้ตอัตโนมัติ",
    "Tự động xóa ghi chú", "Hapus catatan otomatis", "Jegyzetek automatikus törlése", "Șterge notițele automat")
row("Technique Hints", "技巧提示", "テクニックのヒント", "기법 힌트", "Indices de technique", "Technik-Tipps",
    "Pistas de técnica", "Dicas de técnica", "Suggerimenti sulle tecniche", "Подсказки с приёмами",
    "تلميحات الأساليب", "คำใบ้เทคนิค", "Gợi ý kỹ thuật", "Petunjuk teknik", "Technikai tippek", "Indicii de tehnică")
row("Language", "语言", "言語", "언어", "Langue", "Sprache", "Idioma", "Idioma", "Lingua", "Язык", "اللغة", "ภาษา",
    "Ngôn ngữ", "Bahasa", "Nyelv", "Limbă")
row("Theme", "主题", "テーマ", "테마", "Thème", "Design", "Tema", "Tema", "Tema", "Тема", "المظهر", "ธีม",
    "Giao diện", "Tema", "Téma", "Temă")
row("Day", "白天", "昼", "낮", "Jour", "Tag", "Día", "Dia", "Giorno", "День", "نهاري", "กลางวัน", "Ngày", "Siang",
    "Nappal", "Zi")
row("Night", "夜间", "夜", "밤", "Nuit", "Nacht", "Noche", "Noite", "Notte", "Ночь", "ليلي", "กลางคืน", "Đêm",
    "Malam", "Éjszaka", "Noapte")
row("Eye Care", "护眼", "目に優しい", "눈 보호", "Confort visuel", "Augenschonend", "Descanso visual",
    "Conforto visual", "Riposo occhi", "Защита глаз", "راحة العين", "ถนอมสายตา", "Bảo vệ mắt", "Nyaman di mata",
    "Szemkímélő", "Protecția ochilor")
row("Font Size", "字体大小", "文字サイズ", "글자 크기", "Taille du texte", "Schriftgröße", "Tamaño de letra",
    "Tamanho da fonte", "Dimensione testo", "Размер шрифта", "حجم الخط", "ขนาดตัวอักษร", "Cỡ chữ", "Ukuran huruf",
    "Betűméret", "Mărimea fontului")
row("Small", "小", "小", "작게", "Petite", "Klein", "Pequeño", "Pequeno", "Piccolo", "Мелкий", "صغير", "เล็ก", "Nhỏ",
    "Kecil", "Kicsi", "Mic")
row("Medium", "中等", "中", "보통", "Moyen", "Mittel", "Medio", "Médio", "Medio", "Средний", "متوسط", "ปานกลาง",
    "Vừa", "Sedang", "Közepes", "Mediu")
row("Large", "大", "大", "크게", "Grande", "Groß", "Grande", "Grande", "Grande", "Крупный", "كبير", "ใหญ่", "Lớn",
    "Besar", "Nagy", "Mare")
row("Easy", "简单", "やさしい", "쉬움", "Facile", "Leicht", "Fácil", "Fácil", "Facile", "Лёгкий", "سهل", "ง่าย", "Dễ",
    "Mudah", "Könnyű", "Ușor")
row("Hard", "困难", "難しい", "어려움", "Difficile", "Schwer", "Difícil", "Difícil", "Difficile", "Сложный", "صعب",
    "ยาก", "Khó", "Sulit", "Nehéz", "Greu")
row("Expert", "专家", "エキスパート", "전문가", "Expert", "Experte", "Experto", "Especialista", "Esperto", "Эксперт",
    "خبير", "ผู้เชี่ยวชาญ", "Chuyên gia", "Ahli", "Szakértő", "Expert")
row("New Game", "新游戏", "ニューゲーム", "새 게임", "Nouvelle partie", "Neues Spiel", "Nuevo juego", "Novo jogo",
    "Nuova partita", "Новая игра", "لعبة جديدة", "เกมใหม่", "Trò chơi mới", "Permainan baru", "Új játék", "Joc nou")
row("Continue", "继续", "続ける", "계속하기", "Continuer", "Fortsetzen", "Continuar", "Continuar", "Continua",
    "Продолжить", "متابعة", "เล่นต่อ", "Tiếp tục", "Lanjutkan", "Folytatás", "Continuă")
row("Daily Challenge", "每日挑战", "デイリーチャレンジ", "일일 도전", "Défi du jour", "Tägliche Herausforderung",
    "Desafío diario", "Desafio diário", "Sfida giornaliera", "Ежедневное испытание", "التحدي اليومي",
    "ภารกิจประจำวัน", "Thử thách hằng ngày", "Tantangan harian", "Napi kihívás", "Provocarea zilei")
row("Level {0}", "第 {0} 关", "レベル {0}", "레벨 {0}", "Niveau {0}", "Level {0}", "Nivel {0}", "Nível {0}",
    "Livello {0}", "Уровень {0}", "المستوى {0}", "ระดับ {0}", "Cấp {0}", "Level {0}", "{0}. szint", "Nivelul {0}")
row("Mistakes: {0}/{1}", "错误：{0}/{1}", "ミス：{0}/{1}", "실수: {0}/{1}", "Erreurs : {0}/{1}", "Fehler: {0}/{1}",
    "Errores: {0}/{1}", "Erros: {0}/{1}", "Errori: {0}/{1}", "Ошибки: {0}/{1}", "الأخطاء: {0}/{1}",
    "ผิด: {0}/{1}", "Lỗi: {0}/{1}", "Kesalahan: {0}/{1}", "Hibák: {0}/{1}", "Greșeli: {0}/{1}")
row("Undo", "撤销", "元に戻す", "실행 취소", "Annuler", "Rückgängig", "Deshacer", "Desfazer", "Annulla", "Отменить",
    "تراجع", "เลิกทำ", "Hoàn tác", "Urungkan", "Visszavonás", "Anulează")
row("Erase", "擦除", "消す", "지우기", "Effacer", "Löschen", "Borrar", "Apagar", "Cancella", "Стереть", "مسح", "ลบ",
    "Xóa", "Hapus", "Törlés", "Șterge")
row("Notes", "笔记", "メモ", "메모", "Notes", "Notizen", "Notas", "Notas", "Note", "Заметки", "ملاحظات", "โน้ต",
    "Ghi chú", "Catatan", "Jegyzetek", "Notițe")
row("Hint", "提示", "ヒント", "힌트", "Indice", "Tipp", "Pista", "Dica", "Suggerimento", "Подсказка", "تلميح", "คำใบ้",
    "Gợi ý", "Petunjuk", "Tipp", "Indiciu")
row("Pause", "暂停", "一時停止", "일시 정지", "Pause", "Pause", "Pausa", "Pausa", "Pausa", "Пауза", "إيقاف مؤقت",
    "หยุดชั่วคราว", "Tạm dừng", "Jeda", "Szünet", "Pauză")
row("Restart", "重新开始", "やり直す", "다시 시작", "Recommencer", "Neu starten", "Reiniciar", "Reiniciar",
    "Ricomincia", "Начать заново", "إعادة البدء", "เริ่มใหม่", "Chơi lại", "Ulangi", "Újrakezdés", "Reîncepe")
row("OK", "确定", "OK", "확인", "OK", "OK", "Aceptar", "OK", "OK", "ОК", "حسنًا", "ตกลง", "OK", "OK", "OK", "OK")
row("Cancel", "取消", "キャンセル", "취소", "Annuler", "Abbrechen", "Cancelar", "Cancelar", "Annulla", "Отмена",
    "إلغاء", "ยกเลิก", "Hủy", "Batal", "Mégse", "Anulează")
row("How to Play", "玩法说明", "遊び方", "게임 방법", "Comment jouer", "Spielanleitung", "Cómo jugar", "Como jogar",
    "Come si gioca", "Как играть", "طريقة اللعب", "วิธีเล่น", "Cách chơi", "Cara bermain", "Játékszabályok",
    "Cum se joacă")
row("Privacy Policy", "隐私政策", "プライバシーポリシー", "개인정보 처리방침", "Politique de confidentialité",
    "Datenschutzerklärung", "Política de privacidad", "Política de privacidade", "Informativa sulla privacy",
    "Политика конфиденциальности", "سياسة الخصوصية", "นโยบายความเป็นส่วนตัว", "Chính sách quyền riêng tư",
    "Kebijakan privasi", "Adatvédelmi irányelvek", "Politica de confidențialitate")
row("Terms of Service", "服务条款", "利用規約", "서비스 약관", "Conditions d'utilisation", "Nutzungsbedingungen",
    "Condiciones del servicio", "Termos de serviço", "Termini di servizio", "Условия использования", "شروط الخدمة",
    "ข้อกำหนดในการให้บริการ", "Điều khoản dịch vụ", "Ketentuan layanan", "Felhasználási feltételek",
    "Termeni și condiții")
row("Feedback", "反馈", "フィードバック", "의견 보내기", "Avis", "Feedback", "Comentarios", "Feedback", "Feedback",
    "Отзыв", "الملاحظات", "ข้อเสนอแนะ", "Góp ý", "Masukan", "Visszajelzés", "Feedback")
row("Statistics", "统计", "統計", "통계", "Statistiques", "Statistik", "Estadísticas", "Estatísticas", "Statistiche",
    "Статистика", "الإحصائيات", "สถิติ", "Thống kê", "Statistik", "Statisztika", "Statistici")
row("Congratulations!", "恭喜！", "おめでとうございます！", "축하합니다!", "Félicitations !", "Glückwunsch!",
    "¡Enhorabuena!", "Parabéns!", "Congratulazioni!", "Поздравляем!", "تهانينا!", "ยินดีด้วย!", "Chúc mừng!",
    "Selamat!", "Gratulálunk!", "Felicitări!")
row("Loading...", "加载中…", "読み込み中…", "불러오는 중…", "Chargement…", "Wird geladen …", "Cargando…",
    "Carregando…", "Caricamento…", "Загрузка…", "جارٍ التحميل…", "กำลังโหลด…", "Đang tải…", "Memuat…",
    "Betöltés…", "Se încarcă…")
row("No network connection", "无网络连接", "ネットワークに接続されていません", "네트워크에 연결되지 않았습니다",
    "Pas de connexion réseau", "Keine Netzwerkverbindung", "Sin conexión a la red", "Sem conexão com a internet",
    "Nessuna connessione di rete", "Нет подключения к сети", "لا يوجد اتصال بالشبكة", "ไม่มีการเชื่อมต่อเครือข่าย",
    "Không có kết nối mạng", "Tidak ada koneksi jaringan", "Nincs hálózati kapcsolat", "Nu există conexiune la rețea")
row("Please try again later.", "请稍后再试。", "しばらくしてからもう一度お試しください。", "잠시 후 다시 시도해 주세요.",
    "Veuillez réessayer plus tard.", "Bitte versuche es später noch einmal.", "Inténtalo de nuevo más tarde.",
    "Tente novamente mais tarde.", "Riprova più tardi.", "Повторите попытку позже.", "يُرجى المحاولة مرة أخرى لاحقًا.",
    "โปรดลองอีกครั้งในภายหลัง", "Vui lòng thử lại sau.", "Silakan coba lagi nanti.", "Kérjük, próbáld újra később.",
    "Încearcă din nou mai târziu.")
row("Quit", "退出", "終了", "종료", "Quitter", "Beenden", "Salir", "Sair", "Esci", "Выйти", "خروج", "ออก", "Thoát",
    "Keluar", "Kilépés", "Ieșire")

row("Reset", "重置", "リセット", "초기화", "Réinitialiser", "Zurücksetzen", "Restablecer", "Redefinir", "Azzera",
    "Сбросить", "إعادة تعيين", "รีเซ็ต", "Đặt lại", "Atur ulang", "Visszaállítás", "Resetează")
row("Allow", "允许", "許可する", "허용", "Autoriser", "Zulassen", "Permitir", "Permitir", "Consenti", "Разрешить",
    "السماح", "อนุญาต", "Cho phép", "Izinkan", "Engedélyezés", "Permite")
row("Do not allow", "不允许", "許可しない", "허용 안 함", "Ne pas autoriser", "Nicht zulassen", "No permitir",
    "Não permitir", "Non consentire", "Не разрешать", "عدم السماح", "ไม่อนุญาต", "Không cho phép", "Jangan izinkan",
    "Nem engedélyezem", "Nu permite")
row("Allow personalised ads?", "允许个性化广告吗？", "パーソナライズ広告を許可しますか？", "맞춤형 광고를 허용하시겠습니까?",
    "Autoriser les publicités personnalisées ?", "Personalisierte Werbung zulassen?", "¿Permitir anuncios personalizados?",
    "Permitir anúncios personalizados?", "Consentire gli annunci personalizzati?",
    "Разрешить персонализированную рекламу?", "هل تسمح بالإعلانات المخصصة؟", "อนุญาตโฆษณาที่ปรับให้เหมาะกับคุณไหม",
    "Cho phép quảng cáo được cá nhân hóa?", "Izinkan iklan yang dipersonalisasi?",
    "Engedélyezed a személyre szabott hirdetéseket?", "Permiți reclamele personalizate?")
row("Your privacy choices", "你的隐私选择", "プライバシーの設定", "개인정보 보호 선택", "Vos choix de confidentialité",
    "Deine Datenschutzeinstellungen", "Tus opciones de privacidad", "Suas escolhas de privacidade",
    "Le tue scelte sulla privacy", "Ваши настройки конфиденциальности", "خيارات الخصوصية الخاصة بك",
    "ตัวเลือกความเป็นส่วนตัวของคุณ", "Lựa chọn quyền riêng tư của bạn", "Pilihan privasimu", "Adatvédelmi beállításaid",
    "Opțiunile tale de confidențialitate")
row("We and our partners use your data to show ads that fit your interests.",
    "我们和合作伙伴会使用你的数据来展示符合你兴趣的广告。",
    "当社とパートナーは、お客様の興味に合った広告を表示するためにデータを使用します。",
    "당사와 파트너는 회원님의 관심사에 맞는 광고를 보여 드리기 위해 데이터를 사용합니다.",
    "Nos partenaires et nous utilisons vos données pour afficher des publicités adaptées à vos centres d'intérêt.",
    "Wir und unsere Partner verwenden deine Daten, um Werbung passend zu deinen Interessen anzuzeigen.",
    "Nosotros y nuestros socios usamos tus datos para mostrar anuncios adaptados a tus intereses.",
    "Nós e nossos parceiros usamos seus dados para mostrar anúncios de acordo com seus interesses.",
    "Noi e i nostri partner usiamo i tuoi dati per mostrarti annunci in linea con i tuoi interessi.",
    "Мы и наши партнёры используем ваши данные, чтобы показывать рекламу по вашим интересам.",
    "نستخدم نحن وشركاؤنا بياناتك لعرض إعلانات تناسب اهتماماتك.",
    "เราและพาร์ทเนอร์ใช้ข้อมูลของคุณเพื่อแสดงโฆษณาที่ตรงกับความสนใจของคุณ",
    "Chúng tôi và các đối tác sử dụng dữ liệu của bạn để hiển thị quảng cáo phù hợp với sở thích của bạn.",
    "Kami dan mitra kami menggunakan datamu untuk menampilkan iklan yang sesuai dengan minatmu.",
    "Mi és partnereink az adataidat arra használjuk, hogy az érdeklődésednek megfelelő hirdetéseket jelenítsünk meg.",
    "Noi și partenerii noștri folosim datele tale pentru a afișa reclame potrivite intereselor tale.")
row("Quit game?", "退出游戏？", "ゲームを終了しますか？", "게임을 종료할까요?", "Quitter le jeu ?", "Spiel beenden?",
    "¿Salir del juego?", "Sair do jogo?", "Uscire dal gioco?", "Выйти из игры?", "الخروج من اللعبة؟", "ออกจากเกมไหม",
    "Thoát trò chơi?", "Keluar dari permainan?", "Kilépsz a játékból?", "Ieși din joc?")
row("Are you sure you want to quit? Your progress is saved.", "确定要退出吗？你的进度已保存。",
    "終了してもよろしいですか？進行状況は保存されています。", "정말 종료하시겠습니까? 진행 상황은 저장되어 있습니다.",
    "Voulez-vous vraiment quitter ? Votre progression est enregistrée.",
    "Möchtest du das Spiel wirklich beenden? Dein Fortschritt ist gespeichert.",
    "¿Seguro que quieres salir? Tu progreso está guardado.", "Tem certeza de que deseja sair? Seu progresso está salvo.",
    "Vuoi davvero uscire? I tuoi progressi sono salvati.", "Вы уверены, что хотите выйти? Ваш прогресс сохранён.",
    "هل أنت متأكد أنك تريد الخروج؟ تم حفظ تقدمك.", "แน่ใจหรือไม่ว่าต้องการออก ความคืบหน้าของคุณถูกบันทึกไว้แล้ว",
    "Bạn có chắc muốn thoát không? Tiến trình của bạn đã được lưu.", "Yakin ingin keluar? Progresmu sudah disimpan.",
    "Biztosan kilépsz? Az előrehaladásod el van mentve.", "Sigur vrei să ieși? Progresul tău este salvat.")
row("Before you start", "开始之前", "始める前に", "시작하기 전에", "Avant de commencer", "Bevor es losgeht",
    "Antes de empezar", "Antes de começar", "Prima di iniziare", "Прежде чем начать", "قبل أن تبدأ", "ก่อนเริ่มเล่น",
    "Trước khi bắt đầu", "Sebelum memulai", "Mielőtt elkezded", "Înainte să începi")
row("I have read and agree to the Privacy Policy", "我已阅读并同意隐私政策", "プライバシーポリシーを読み、同意します",
    "개인정보 처리방침을 읽었으며 이에 동의합니다", "J'ai lu et j'accepte la politique de confidentialité",
    "Ich habe die Datenschutzerklärung gelesen und stimme ihr zu", "He leído y acepto la política de privacidad",
    "Li e concordo com a Política de Privacidade", "Ho letto e accetto l'informativa sulla privacy",
    "Я прочитал(а) политику конфиденциальности и принимаю её", "لقد قرأت سياسة الخصوصية وأوافق عليها",
    "ฉันได้อ่านและยอมรับนโยบายความเป็นส่วนตัวแล้ว", "Tôi đã đọc và đồng ý với Chính sách quyền riêng tư",
    "Saya telah membaca dan menyetujui Kebijakan Privasi", "Elolvastam és elfogadom az adatvédelmi irányelveket",
    "Am citit și sunt de acord cu Politica de confidențialitate")
row("Please agree to the Privacy Policy first.", "请先同意隐私政策。", "先にプライバシーポリシーに同意してください。",
    "먼저 개인정보 처리방침에 동의해 주세요.", "Veuillez d'abord accepter la politique de confidentialité.",
    "Bitte stimme zuerst der Datenschutzerklärung zu.", "Primero acepta la política de privacidad.",
    "Primeiro, aceite a Política de Privacidade.", "Accetta prima l'informativa sulla privacy.",
    "Сначала примите политику конфиденциальности.", "يُرجى الموافقة على سياسة الخصوصية أولاً.",
    "โปรดยอมรับนโยบายความเป็นส่วนตัวก่อน", "Vui lòng đồng ý với Chính sách quyền riêng tư trước.",
    "Harap setujui Kebijakan Privasi terlebih dahulu.", "Előbb fogadd el az adatvédelmi irányelveket.",
    "Te rugăm să accepți mai întâi Politica de confidențialitate.")
row("We use data to improve the game and to show ads. Please read our Privacy Policy and accept it to continue.",
    "我们会使用数据来改进游戏并展示广告。请阅读并接受我们的隐私政策以继续。",
    "当社はゲームの改善と広告の表示のためにデータを使用します。続けるには、プライバシーポリシーをお読みのうえ同意してください。",
    "당사는 게임 개선과 광고 표시를 위해 데이터를 사용합니다. 계속하려면 개인정보 처리방침을 읽고 동의해 주세요.",
    "Nous utilisons des données pour améliorer le jeu et afficher des publicités. "
    "Veuillez lire notre politique de confidentialité et l'accepter pour continuer.",
    "Wir verwenden Daten, um das Spiel zu verbessern und Werbung anzuzeigen. "
    "Bitte lies unsere Datenschutzerklärung und stimme ihr zu, um fortzufahren.",
    "Usamos datos para mejorar el juego y mostrar anuncios. Lee nuestra política de privacidad y acéptala para continuar.",
    "Usamos dados para melhorar o jogo e exibir anúncios. Leia nossa Política de Privacidade e aceite-a para continuar.",
    "Usiamo i dati per migliorare il gioco e mostrare annunci. "
    "Leggi la nostra informativa sulla privacy e accettala per continuare.",
    "Мы используем данные, чтобы улучшать игру и показывать рекламу. "
    "Чтобы продолжить, ознакомьтесь с политикой конфиденциальности и примите её.",
    "نستخدم البيانات لتحسين اللعبة ولعرض الإعلانات. يُرجى قراءة سياسة الخصوصية والموافقة عليها للمتابعة.",
    "เราใช้ข้อมูลเพื่อปรับปรุงเกมและแสดงโฆษณา โปรดอ่านนโยบายความเป็นส่วนตัวของเราและยอมรับเพื่อดำเนินการต่อ",
    "Chúng tôi sử dụng dữ liệu để cải thiện trò chơi và hiển thị quảng cáo. "
    "Vui lòng đọc và chấp nhận Chính sách quyền riêng tư để tiếp tục.",
    "Kami menggunakan data untuk meningkatkan permainan dan menampilkan iklan. "
    "Silakan baca Kebijakan Privasi kami dan setujui untuk melanjutkan.",
    "Az adatokat a játék fejlesztésére és hirdetések megjelenítésére használjuk. "
    "A folytatáshoz olvasd el és fogadd el az adatvédelmi irányelveinket.",
    "Folosim datele pentru a îmbunătăți jocul și pentru a afișa reclame. "
    "Citește Politica noastră de confidențialitate și acceptă-o pentru a continua.")
row("Start", "开始", "スタート", "시작", "Commencer", "Los geht's", "Empezar", "Começar", "Inizia", "Начать", "ابدأ",
    "เริ่ม", "Bắt đầu", "Mulai", "Kezdés", "Începe")
row("Sudoku", "数独", "数独", "스도쿠", "Sudoku", "Sudoku", "Sudoku", "Sudoku", "Sudoku", "Судоку", "سودوكو", "ซูโดกุ",
    "Sudoku", "Sudoku", "Sudoku", "Sudoku")
row("Train your brain every day", "每天锻炼你的大脑", "毎日脳トレ", "매일 두뇌를 단련하세요",
    "Entraînez votre cerveau chaque jour", "Trainiere jeden Tag dein Gehirn", "Entrena tu mente cada día",
    "Treine seu cérebro todos os dias", "Allena la mente ogni giorno", "Тренируйте мозг каждый день", "درّب عقلك كل يوم",
    "ฝึกสมองทุกวัน", "Rèn luyện trí não mỗi ngày", "Latih otakmu setiap hari", "Edzd az agyad minden nap",
    "Antrenează-ți mintea în fiecare zi")
row("Welcome back!", "欢迎回来！", "おかえりなさい！", "다시 오신 것을 환영합니다!", "Bon retour !", "Willkommen zurück!",
    "¡Bienvenido de nuevo!", "Que bom ver você de novo!", "Bentornato!", "С возвращением!", "مرحبًا بعودتك!",
    "ยินดีต้อนรับกลับมา!", "Chào mừng bạn trở lại!", "Selamat datang kembali!", "Üdv újra!", "Bine ai revenit!")
row("New puzzles are on their way.", "新谜题即将到来。", "新しいパズルがまもなく登場します。", "새 퍼즐이 곧 찾아옵니다.",
    "De nouvelles grilles arrivent bientôt.", "Neue Rätsel sind schon unterwegs.", "Nuevos sudokus en camino.",
    "Novos quebra-cabeças estão a caminho.", "Nuovi puzzle in arrivo.", "Новые головоломки уже в пути.",
    "ألغاز جديدة في الطريق.", "ปริศนาใหม่กำลังจะมาเร็วๆ นี้", "Các câu đố mới sắp ra mắt.", "Teka-teki baru segera hadir.",
    "Hamarosan új rejtvények érkeznek.", "Puzzle-uri noi sunt pe drum.")

# Settings, theme panel and how-to-play page.
row("Clear notes", "清除笔记", "メモを消す", "메모 지우기", "Effacer les notes", "Notizen löschen", "Borrar notas",
    "Limpar notas", "Cancella note", "Очищать заметки", "مسح الملاحظات", "ล้างโน้ต", "Xóa ghi chú", "Hapus catatan",
    "Jegyzetek törlése", "Șterge notițele")
row("Dark", "深色", "ダーク", "다크", "Sombre", "Dunkel", "Oscuro", "Escuro", "Scuro", "Тёмная", "داكن", "มืด", "Tối",
    "Gelap", "Sötét", "Întunecat")
row("Digit first", "先选数字", "数字を先に選ぶ", "숫자 먼저", "Chiffre d’abord", "Zuerst die Ziffer", "Primero el número",
    "Número primeiro", "Prima la cifra", "Сначала цифра", "الرقم أولًا", "เลือกตัวเลขก่อน", "Chọn số trước", "Angka dulu",
    "Először a számjegy", "Mai întâi cifra")
row("Done", "完成", "完了", "완료", "Terminé", "Fertig", "Listo", "Concluído", "Fatto", "Готово", "تم", "เสร็จสิ้น", "Xong",
    "Selesai", "Kész", "Gata")
row("End the game after three mistakes", "错误三次后结束游戏", "3回ミスするとゲーム終了", "세 번 틀리면 게임 종료",
    "Terminer la partie après trois erreurs", "Spiel nach drei Fehlern beenden", "Terminar la partida tras tres errores",
    "Encerrar o jogo após três erros", "Termina la partita dopo tre errori", "Завершать игру после трёх ошибок",
    "إنهاء اللعبة بعد ثلاثة أخطاء", "จบเกมเมื่อผิดครบสามครั้ง", "Kết thúc ván sau ba lỗi", "Akhiri permainan setelah tiga kesalahan",
    "A játék véget ér három hiba után", "Încheie jocul după trei greșeli")
row("Fill every row, column and box with the digits 1 to 9, each once.",
    "在每一行、每一列和每一宫中填入数字 1 到 9，每个数字只出现一次。",
    "どの行・列・ブロックにも 1〜9 の数字を 1 つずつ入れましょう。",
    "모든 행, 열, 박스에 1부터 9까지의 숫자를 한 번씩 채우세요.",
    "Remplissez chaque ligne, colonne et région avec les chiffres de 1 à 9, chacun une seule fois.",
    "Fülle jede Zeile, jede Spalte und jeden Block mit den Ziffern 1 bis 9, jede genau einmal.",
    "Rellena cada fila, columna y caja con los números del 1 al 9, cada uno una sola vez.",
    "Preencha cada linha, coluna e quadrante com os números de 1 a 9, cada um uma única vez.",
    "Riempi ogni riga, colonna e riquadro con le cifre da 1 a 9, ciascuna una sola volta.",
    "Заполните каждую строку, столбец и блок цифрами от 1 до 9, каждой по одному разу.",
    "املأ كل صف وعمود ومربع بالأرقام من 1 إلى 9، كل رقم مرة واحدة.",
    "เติมตัวเลข 1 ถึง 9 ลงในทุกแถว ทุกคอลัมน์ และทุกกล่อง โดยแต่ละตัวใช้ได้ครั้งเดียว",
    "Điền các số từ 1 đến 9 vào mỗi hàng, cột và khối, mỗi số một lần.",
    "Isi setiap baris, kolom, dan kotak dengan angka 1 sampai 9, masing-masing sekali.",
    "Töltsd ki minden sort, oszlopot és blokkot az 1–9 számjegyekkel, mindegyiket egyszer.",
    "Completează fiecare rând, coloană și careu cu cifrele de la 1 la 9, fiecare o singură dată.")
row("Go premium", "升级高级版", "プレミアムにする", "프리미엄으로 업그레이드", "Passer à Premium", "Premium holen", "Hazte premium",
    "Seja premium", "Passa a Premium", "Перейти на Premium", "الترقية إلى المميز", "อัปเกรดเป็นพรีเมียม", "Nâng cấp Premium",
    "Jadi premium", "Válts prémiumra", "Treci la Premium")
row("Hide a digit once all nine are placed", "某个数字全部填完后将其隐藏", "9 つすべて置いた数字を隠す",
    "9개를 모두 놓은 숫자는 숨기기", "Masquer un chiffre dès que les neuf sont placés",
    "Eine Ziffer ausblenden, sobald alle neun gesetzt sind", "Ocultar un número cuando estén colocados los nueve",
    "Ocultar um número quando os nove estiverem colocados", "Nascondi una cifra quando tutte e nove sono inserite",
    "Скрывать цифру, когда все девять расставлены", "إخفاء الرقم عند وضع تسعته كلها",
    "ซ่อนตัวเลขเมื่อวางครบทั้งเก้าตัวแล้ว", "Ẩn số khi đã điền đủ chín lần", "Sembunyikan angka jika kesembilannya sudah terisi",
    "Számjegy elrejtése, ha mind a kilenc a helyén van", "Ascunde o cifră după ce toate cele nouă sunt puse")
row("Hide used digits", "隐藏已用完的数字", "使い切った数字を隠す", "다 쓴 숫자 숨기기", "Masquer les chiffres utilisés",
    "Verbrauchte Ziffern ausblenden", "Ocultar números usados", "Ocultar números usados", "Nascondi le cifre usate",
    "Скрывать использованные цифры", "إخفاء الأرقام المستخدمة", "ซ่อนตัวเลขที่ใช้ครบแล้ว", "Ẩn số đã dùng hết",
    "Sembunyikan angka terpakai", "Felhasznált számjegyek elrejtése", "Ascunde cifrele folosite")
row("Highlight areas", "高亮区域", "エリアを強調", "영역 강조", "Surligner les zones", "Bereiche hervorheben",
    "Resaltar áreas", "Destacar áreas", "Evidenzia le aree", "Подсвечивать области", "تمييز المناطق", "ไฮไลต์พื้นที่",
    "Tô sáng khu vực", "Sorot area", "Területek kiemelése", "Evidențiază zonele")
row("Highlight same digits", "高亮相同数字", "同じ数字を強調", "같은 숫자 강조", "Surligner les chiffres identiques",
    "Gleiche Ziffern hervorheben", "Resaltar números iguales", "Destacar números iguais", "Evidenzia cifre uguali",
    "Подсвечивать одинаковые цифры", "تمييز الأرقام المتطابقة", "ไฮไลต์ตัวเลขที่เหมือนกัน", "Tô sáng số giống nhau",
    "Sorot angka yang sama", "Azonos számjegyek kiemelése", "Evidențiază cifrele identice")
row("Hints", "提示", "ヒント", "힌트", "Indices", "Hinweise", "Pistas", "Dicas", "Suggerimenti", "Подсказки", "التلميحات",
    "คำใบ้", "Gợi ý", "Petunjuk", "Tippek", "Indicii")
row("How to play", "玩法说明", "遊び方", "게임 방법", "Comment jouer", "So wird gespielt", "Cómo jugar", "Como jogar",
    "Come si gioca", "Как играть", "طريقة اللعب", "วิธีเล่น", "Cách chơi", "Cara bermain", "Hogyan játssz", "Cum se joacă")
row("Light", "浅色", "ライト", "라이트", "Clair", "Hell", "Claro", "Claro", "Chiaro", "Светлая", "فاتح", "สว่าง", "Sáng",
    "Terang", "Világos", "Luminos")
row("Manage subscription", "管理订阅", "サブスクリプションの管理", "구독 관리", "Gérer l’abonnement", "Abo verwalten",
    "Gestionar suscripción", "Gerenciar assinatura", "Gestisci abbonamento", "Управление подпиской", "إدارة الاشتراك",
    "จัดการการสมัครสมาชิก", "Quản lý gói đăng ký", "Kelola langganan", "Előfizetés kezelése", "Gestionează abonamentul")
row("Mark every cell with the chosen digit", "标出所有含有所选数字的格子", "選んだ数字のマスをすべて強調",
    "선택한 숫자가 있는 칸을 모두 표시", "Marquer toutes les cases du chiffre choisi", "Alle Felder mit der gewählten Ziffer markieren",
    "Marcar todas las casillas con el número elegido", "Marcar todas as casas com o número escolhido",
    "Evidenzia tutte le caselle con la cifra scelta", "Отмечать все клетки с выбранной цифрой",
    "تمييز كل خانة تحمل الرقم المختار", "ทำเครื่องหมายทุกช่องที่มีตัวเลขที่เลือก", "Đánh dấu mọi ô có số đã chọn",
    "Tandai setiap sel dengan angka yang dipilih", "A választott számjegy összes mezőjének jelölése",
    "Marchează toate căsuțele cu cifra aleasă")
row("Mistakes limit", "错误上限", "ミスの上限", "실수 제한", "Limite d’erreurs", "Fehlerlimit", "Límite de errores",
    "Limite de erros", "Limite di errori", "Лимит ошибок", "حد الأخطاء", "จำกัดจำนวนครั้งที่ผิด", "Giới hạn lỗi",
    "Batas kesalahan", "Hibakorlát", "Limită de greșeli")
row("More", "更多", "その他", "더 보기", "Plus", "Mehr", "Más", "Mais", "Altro", "Ещё", "المزيد", "เพิ่มเติม", "Thêm",
    "Lainnya", "Továbbiak", "Mai multe")
row("More games", "更多游戏", "ほかのゲーム", "다른 게임", "Plus de jeux", "Weitere Spiele", "Más juegos", "Mais jogos",
    "Altri giochi", "Другие игры", "المزيد من الألعاب", "เกมอื่นๆ", "Trò chơi khác", "Game lainnya", "További játékok",
    "Mai multe jocuri")
row("Pick a digit, then tap the cells", "先选数字，再点击格子", "数字を選んでからマスをタップ", "숫자를 고른 뒤 칸을 누르세요",
    "Choisissez un chiffre, puis touchez les cases", "Erst Ziffer wählen, dann Felder antippen",
    "Elige un número y luego toca las casillas", "Escolha um número e depois toque nas casas",
    "Scegli una cifra, poi tocca le caselle", "Выберите цифру, затем нажимайте на клетки", "اختر رقمًا ثم انقر على الخانات",
    "เลือกตัวเลขก่อน แล้วแตะที่ช่อง", "Chọn số, rồi chạm vào ô", "Pilih angka, lalu ketuk selnya",
    "Válassz számjegyet, majd koppints a mezőkre", "Alege o cifră, apoi atinge căsuțele")
row("Play", "游戏", "プレイ", "플레이", "Jeu", "Spiel", "Juego", "Jogo", "Gioco", "Игра", "اللعب", "การเล่น", "Chơi",
    "Permainan", "Játék", "Joc")
row("Reminders", "提醒", "リマインダー", "알림", "Rappels", "Erinnerungen", "Recordatorios", "Lembretes", "Promemoria",
    "Напоминания", "التذكيرات", "การแจ้งเตือน", "Lời nhắc", "Pengingat", "Emlékeztetők", "Mementouri")
row("Remove notes a placed digit rules out", "自动清除被所填数字排除的笔记", "置いた数字で不要になったメモを消す",
    "놓은 숫자로 불가능해진 메모 지우기", "Effacer les notes exclues par un chiffre placé",
    "Notizen entfernen, die eine gesetzte Ziffer ausschließt", "Quitar las notas que descarta un número colocado",
    "Remover notas descartadas por um número colocado", "Rimuovi le note escluse da una cifra inserita",
    "Убирать заметки, исключённые поставленной цифрой", "إزالة الملاحظات التي يستبعدها الرقم الموضوع",
    "ลบโน้ตที่ตัวเลขที่วางแล้วตัดออก", "Xóa ghi chú bị loại bởi số vừa điền", "Hapus catatan yang tersingkir oleh angka yang diisi",
    "A beírt számjegy által kizárt jegyzetek törlése", "Șterge notițele excluse de o cifră pusă")
row("Shade the row, column and box", "为所在行、列和宫加底色", "行・列・ブロックに色を付ける", "행, 열, 박스에 음영 표시",
    "Colorer la ligne, la colonne et la région", "Zeile, Spalte und Block einfärben", "Sombrear la fila, la columna y la caja",
    "Sombrear a linha, a coluna e o quadrante", "Ombreggia riga, colonna e riquadro", "Затенять строку, столбец и блок",
    "تظليل الصف والعمود والمربع", "แรเงาแถว คอลัมน์ และกล่อง", "Tô nền hàng, cột và khối", "Arsir baris, kolom, dan kotak",
    "A sor, az oszlop és a blokk árnyékolása", "Umbrește rândul, coloana și careul")
row("Explain the technique of each hint", "讲解每条提示背后的技巧", "ヒントごとにテクニックを解説", "힌트마다 풀이 기법을 설명",
    "Expliquer la technique de chaque indice", "Die Technik hinter jedem Tipp erklären", "Explicar la técnica de cada pista",
    "Explicar a técnica de cada dica", "Spiega la tecnica di ogni suggerimento", "Объяснять приём в каждой подсказке",
    "شرح الأسلوب وراء كل تلميح", "อธิบายเทคนิคเบื้องหลังคำใบ้แต่ละครั้ง", "Giải thích kỹ thuật của mỗi gợi ý",
    "Jelaskan teknik di balik setiap petunjuk", "A tippek mögötti technika magyarázata",
    "Explică tehnica din spatele fiecărui indiciu")
row("Sound & feedback", "声音与反馈", "サウンドとフィードバック", "소리 및 피드백", "Son et retours", "Ton & Feedback",
    "Sonido y respuesta", "Som e resposta", "Suono e feedback", "Звук и отклик", "الصوت والاستجابة", "เสียงและการตอบสนอง",
    "Âm thanh và phản hồi", "Suara & umpan balik", "Hang és visszajelzés", "Sunet și feedback")
row("Stuck? Use notes to keep track of candidates, or ask for a hint.",
    "卡住了？用笔记记下候选数字，或者请求提示。",
    "行き詰まったら、メモで候補を書き留めるか、ヒントを使いましょう。",
    "막혔나요? 메모로 후보 숫자를 기록하거나 힌트를 받아 보세요.",
    "Bloqué ? Notez les candidats ou demandez un indice.",
    "Nicht weiter? Notiere mögliche Ziffern oder hol dir einen Hinweis.",
    "¿Atascado? Usa notas para apuntar los candidatos o pide una pista.",
    "Travou? Use notas para anotar os candidatos ou peça uma dica.",
    "Bloccato? Usa le note per segnare i candidati o chiedi un suggerimento.",
    "Застряли? Записывайте возможные цифры в заметки или возьмите подсказку.",
    "هل علقت؟ استخدم الملاحظات لتدوين الأرقام المحتملة أو اطلب تلميحًا.",
    "ติดอยู่ใช่ไหม ใช้โน้ตจดตัวเลขที่เป็นไปได้ หรือขอคำใบ้",
    "Bí rồi? Dùng ghi chú để theo dõi các số có thể, hoặc xin gợi ý.",
    "Buntu? Gunakan catatan untuk mencatat kandidat, atau minta petunjuk.",
    "Elakadtál? Jegyzetekkel kövesd a lehetséges számokat, vagy kérj tippet.",
    "Te-ai blocat? Folosește notițele pentru candidați sau cere un indiciu.")
row("Tap a cell, then a digit. The cells that share its row, column and box light up.",
    "点击一个格子，再点击一个数字。与它同行、同列、同宫的格子会亮起。",
    "マスをタップしてから数字を選びます。同じ行・列・ブロックのマスが明るくなります。",
    "칸을 누른 다음 숫자를 고르세요. 같은 행, 열, 박스의 칸이 밝아집니다.",
    "Touchez une case, puis un chiffre. Les cases de la même ligne, colonne et région s’éclairent.",
    "Tippe ein Feld an, dann eine Ziffer. Die Felder in derselben Zeile, Spalte und demselben Block leuchten auf.",
    "Toca una casilla y luego un número. Se iluminan las casillas de su fila, columna y caja.",
    "Toque numa casa e depois num número. As casas da mesma linha, coluna e quadrante se acendem.",
    "Tocca una casella, poi una cifra. Si illuminano le caselle della stessa riga, colonna e riquadro.",
    "Нажмите на клетку, затем на цифру. Подсветятся клетки её строки, столбца и блока.",
    "انقر على خانة ثم على رقم. تضيء الخانات التي تشاركها الصف والعمود والمربع.",
    "แตะช่องหนึ่ง แล้วแตะตัวเลข ช่องที่อยู่แถว คอลัมน์ และกล่องเดียวกันจะสว่างขึ้น",
    "Chạm vào một ô, rồi chọn một số. Các ô cùng hàng, cột và khối sẽ sáng lên.",
    "Ketuk sebuah sel, lalu sebuah angka. Sel yang sebaris, sekolom, dan sekotak akan menyala.",
    "Koppints egy mezőre, majd egy számjegyre. Az azonos sor, oszlop és blokk mezői kivilágosodnak.",
    "Atinge o căsuță, apoi o cifră. Căsuțele din același rând, coloană și careu se luminează.")
row("Warm", "暖色", "ウォーム", "웜", "Chaud", "Warm", "Cálido", "Quente", "Caldo", "Тёплая", "دافئ", "โทนอุ่น", "Ấm",
    "Hangat", "Meleg", "Cald")

# Privacy and data-request pages.
row("Privacy", "隐私", "プライバシー", "개인정보", "Confidentialité", "Datenschutz", "Privacidad", "Privacidade", "Privacy", "Конфиденциальность", "الخصوصية", "ความเป็นส่วนตัว", "Quyền riêng tư", "Privasi", "Adatvédelem", "Confidențialitate")
row("European Data Rights", "欧洲数据权利", "欧州のデータに関する権利", "유럽 데이터 권리", "Droits sur les données (Europe)", "Datenrechte (Europa)", "Derechos de datos (Europa)", "Direitos sobre dados (Europa)", "Diritti sui dati (Europa)", "Права на данные (Европа)", "حقوق البيانات (أوروبا)", "สิทธิ์ด้านข้อมูล (ยุโรป)", "Quyền dữ liệu (Châu Âu)", "Hak Data (Eropa)", "Adatjogok (Európa)", "Drepturi privind datele (Europa)")
row("California Data Rights", "加州数据权利", "カリフォルニア州のデータに関する権利", "캘리포니아 데이터 권리", "Droits sur les données (Californie)", "Datenrechte (Kalifornien)", "Derechos de datos (California)", "Direitos sobre dados (Califórnia)", "Diritti sui dati (California)", "Права на данные (Калифорния)", "حقوق البيانات (كاليفورنيا)", "สิทธิ์ด้านข้อมูล (แคลิฟอร์เนีย)", "Quyền dữ liệu (California)", "Hak Data (California)", "Adatjogok (Kalifornia)", "Drepturi privind datele (California)")
row("Your Data Rights", "您的数据权利", "あなたのデータに関する権利", "나의 데이터 권리", "Vos droits sur vos données", "Deine Datenrechte", "Tus derechos sobre tus datos", "Seus direitos sobre os dados", "I tuoi diritti sui dati", "Ваши права на данные", "حقوقك في بياناتك", "สิทธิ์ด้านข้อมูลของคุณ", "Quyền dữ liệu của bạn", "Hak Data Anda", "Az adataiddal kapcsolatos jogaid", "Drepturile tale privind datele")
row("Send", "发送", "送信", "보내기", "Envoyer", "Senden", "Enviar", "Enviar", "Invia", "Отправить", "إرسال", "ส่ง", "Gửi", "Kirim", "Küldés", "Trimite")
row("Tell us what you would like us to do with your data", "请告诉我们您希望如何处理您的数据", "データをどのように扱ってほしいかお知らせください", "데이터를 어떻게 처리하기를 원하시는지 알려 주세요", "Dites-nous ce que vous souhaitez que nous fassions de vos données", "Sag uns, was wir mit deinen Daten tun sollen", "Dinos qué quieres que hagamos con tus datos", "Diga-nos o que você gostaria que fizéssemos com seus dados", "Dicci cosa vorresti che facessimo con i tuoi dati", "Расскажите, что нам сделать с вашими данными", "أخبرنا بما تريد أن نفعله ببياناتك", "บอกเราว่าคุณต้องการให้เราจัดการข้อมูลของคุณอย่างไร", "Hãy cho chúng tôi biết bạn muốn chúng tôi làm gì với dữ liệu của bạn", "Beri tahu kami apa yang ingin Anda lakukan dengan data Anda", "Írd meg, mit tegyünk az adataiddal", "Spune-ne ce dorești să facem cu datele tale")
row("Your email address", "您的电子邮箱", "メールアドレス", "이메일 주소", "Votre adresse e-mail", "Deine E-Mail-Adresse", "Tu correo electrónico", "Seu e-mail", "Il tuo indirizzo e-mail", "Ваш адрес эл. почты", "بريدك الإلكتروني", "อีเมลของคุณ", "Email của bạn", "Alamat email Anda", "E-mail-címed", "Adresa ta de e-mail")
row("Network Error", "网络错误", "ネットワークエラー", "네트워크 오류", "Erreur réseau", "Netzwerkfehler", "Error de red", "Erro de rede", "Errore di rete", "Ошибка сети", "خطأ في الشبكة", "เครือข่ายขัดข้อง", "Lỗi mạng", "Kesalahan jaringan", "Hálózati hiba", "Eroare de rețea")
row("We will tell you the processing result via email.", "我们会通过电子邮件告知您处理结果。", "処理結果はメールでお知らせします。", "처리 결과는 이메일로 알려 드립니다.", "Nous vous informerons du résultat par e-mail.", "Wir teilen dir das Ergebnis per E-Mail mit.", "Te informaremos del resultado por correo electrónico.", "Informaremos o resultado por e-mail.", "Ti comunicheremo l'esito via e-mail.", "Мы сообщим вам результат по электронной почте.", "سنبلغك بنتيجة المعالجة عبر البريد الإلكتروني.", "เราจะแจ้งผลการดำเนินการทางอีเมล", "Chúng tôi sẽ thông báo kết quả xử lý qua email.", "Kami akan memberi tahu hasilnya melalui email.", "Az eredményről e-mailben értesítünk.", "Te vom anunța prin e-mail despre rezultat.")
row("You can see more in our Privacy Policy.", "更多信息请参阅我们的隐私政策。", "詳しくはプライバシーポリシーをご覧ください。", "자세한 내용은 개인정보 처리방침을 확인하세요.", "Pour en savoir plus, consultez notre Politique de confidentialité.", "Mehr dazu in unserer Datenschutzerklärung.", "Consulta más detalles en nuestra Política de privacidad.", "Saiba mais em nossa Política de Privacidade.", "Scopri di più nella nostra Informativa sulla privacy.", "Подробнее — в нашей Политике конфиденциальности.", "يمكنك معرفة المزيد في سياسة الخصوصية.", "ดูรายละเอียดเพิ่มเติมได้ในนโยบายความเป็นส่วนตัว", "Xem thêm trong Chính sách quyền riêng tư của chúng tôi.", "Selengkapnya ada di Kebijakan Privasi kami.", "További részletek az Adatvédelmi irányelveinkben.", "Află mai multe în Politica noastră de confidențialitate.")
row("You have the additional rights to request your data processing, such as delete your personal data or update your personal data.", "您还有权要求处理您的数据，例如删除或更新您的个人数据。", "個人データの削除や更新など、データの取り扱いを求める権利もあります。", "개인 데이터 삭제나 수정 등 데이터 처리를 요청할 추가 권리가 있습니다.", "Vous avez aussi le droit de demander un traitement de vos données, comme la suppression ou la mise à jour de vos données personnelles.", "Du hast zusätzlich das Recht, eine Verarbeitung deiner Daten zu verlangen, etwa das Löschen oder Aktualisieren deiner personenbezogenen Daten.", "También tienes derecho a solicitar el tratamiento de tus datos, como eliminar o actualizar tus datos personales.", "Você também tem o direito de solicitar o tratamento dos seus dados, como excluir ou atualizar seus dados pessoais.", "Hai anche il diritto di richiedere il trattamento dei tuoi dati, ad esempio la cancellazione o l'aggiornamento dei tuoi dati personali.", "Вы также вправе запросить обработку своих данных, например удаление или обновление персональных данных.", "لديك أيضًا الحق في طلب معالجة بياناتك، مثل حذف بياناتك الشخصية أو تحديثها.", "คุณมีสิทธิ์เพิ่มเติมในการขอให้จัดการข้อมูลของคุณ เช่น ลบหรือแก้ไขข้อมูลส่วนบุคคล", "Bạn còn có quyền yêu cầu xử lý dữ liệu, chẳng hạn xóa hoặc cập nhật dữ liệu cá nhân của bạn.", "Anda juga berhak meminta pemrosesan data Anda, seperti menghapus atau memperbarui data pribadi Anda.", "Jogod van adataid kezelését kérni is, például személyes adataid törlését vagy frissítését.", "Ai și dreptul de a cere prelucrarea datelor tale, de exemplu ștergerea sau actualizarea datelor personale.")

# Main page: tabs and home cards.
row("Home", "首页", "ホーム", "홈", "Accueil", "Start", "Inicio", "Início", "Home", "Главная", "الرئيسية", "หน้าแรก", "Trang chủ", "Beranda", "Kezdőlap", "Acasă")
row("Daily", "每日", "デイリー", "일일", "Quotidien", "Täglich", "Diario", "Diário", "Giornaliero", "Ежедневно", "يومي", "รายวัน", "Hằng ngày", "Harian", "Napi", "Zilnic")
row("Events", "活动", "イベント", "이벤트", "Événements", "Events", "Eventos", "Eventos", "Eventi", "События", "الفعاليات", "กิจกรรม", "Sự kiện", "Acara", "Események", "Evenimente")
row("Daily Tasks", "每日任务", "デイリータスク", "일일 과제", "Tâches du jour", "Tagesaufgaben", "Tareas diarias", "Tarefas diárias", "Attività giornaliere", "Задания дня", "المهام اليومية", "ภารกิจรายวัน", "Nhiệm vụ hằng ngày", "Tugas harian", "Napi feladatok", "Sarcini zilnice")
row("Coming soon", "敬请期待", "近日公開", "곧 출시", "Bientôt disponible", "Bald verfügbar", "Próximamente", "Em breve", "Prossimamente", "Скоро", "قريبًا", "เร็ว ๆ นี้", "Sắp ra mắt", "Segera hadir", "Hamarosan", "În curând")
row("Daily challenges are on their way. Check back soon!", "每日挑战即将上线，敬请期待！", "デイリーチャレンジは準備中です。お楽しみに！", "일일 도전이 곧 찾아옵니다. 조금만 기다려 주세요!", "Les défis du jour arrivent bientôt. Revenez vite !", "Tägliche Herausforderungen sind unterwegs. Schau bald wieder vorbei!", "Los desafíos diarios están en camino. ¡Vuelve pronto!", "Os desafios diários estão a caminho. Volte em breve!", "Le sfide giornaliere stanno arrivando. Torna presto!", "Ежедневные испытания уже в пути. Загляните позже!", "التحديات اليومية في الطريق. عد قريبًا!", "ภารกิจท้าทายรายวันกำลังจะมา แล้วกลับมาใหม่เร็ว ๆ นี้!", "Thử thách hằng ngày sắp ra mắt. Hãy quay lại sớm nhé!", "Tantangan harian segera hadir. Kembali lagi nanti!", "A napi kihívások hamarosan érkeznek. Nézz vissza később!", "Provocările zilnice sunt pe drum. Revino curând!")

# Statistics rows and panel headings.
row("Games Won", "获胜局数", "勝利数", "승리한 게임", "Parties gagnées", "Gewonnene Spiele", "Partidas ganadas", "Jogos vencidos", "Partite vinte", "Победы", "الألعاب الفائزة", "เกมที่ชนะ", "Số ván thắng", "Permainan dimenangkan", "Megnyert játékok", "Jocuri câștigate")
row("Win Rate", "胜率", "勝率", "승률", "Taux de victoire", "Gewinnquote", "Porcentaje de victorias", "Taxa de vitórias", "Percentuale di vittorie", "Доля побед", "نسبة الفوز", "อัตราการชนะ", "Tỉ lệ thắng", "Tingkat kemenangan", "Győzelmi arány", "Rată de câștig")
row("Best Time", "最佳用时", "ベストタイム", "최고 기록", "Meilleur temps", "Bestzeit", "Mejor tiempo", "Melhor tempo", "Miglior tempo", "Лучшее время", "أفضل وقت", "เวลาที่ดีที่สุด", "Thời gian tốt nhất", "Waktu terbaik", "Legjobb idő", "Cel mai bun timp")
row("Average Time", "平均用时", "平均タイム", "평균 시간", "Temps moyen", "Durchschnittszeit", "Tiempo medio", "Tempo médio", "Tempo medio", "Среднее время", "متوسط الوقت", "เวลาเฉลี่ย", "Thời gian trung bình", "Waktu rata-rata", "Átlagos idő", "Timp mediu")
row("Win Rate (7 Days)", "胜率（7天）", "勝率（7日間）", "승률 (7일)", "Taux de victoire (7 jours)", "Gewinnquote (7 Tage)", "Victorias (7 días)", "Vitórias (7 dias)", "Vittorie (7 giorni)", "Доля побед (7 дней)", "نسبة الفوز (7 أيام)", "อัตราการชนะ (7 วัน)", "Tỉ lệ thắng (7 ngày)", "Kemenangan (7 hari)", "Győzelmi arány (7 nap)", "Rată de câștig (7 zile)")
row("Win Rate (30 Days)", "胜率（30天）", "勝率（30日間）", "승률 (30일)", "Taux de victoire (30 jours)", "Gewinnquote (30 Tage)", "Victorias (30 días)", "Vitórias (30 dias)", "Vittorie (30 giorni)", "Доля побед (30 дней)", "نسبة الفوز (30 يومًا)", "อัตราการชนะ (30 วัน)", "Tỉ lệ thắng (30 ngày)", "Kemenangan (30 hari)", "Győzelmi arány (30 nap)", "Rată de câștig (30 de zile)")

row("6x6", *["6x6"] * 15)
row("16x16", *["16x16"] * 15)

# Hint panel: technique titles, unit words and the explanation sentences.
row("Full House", "唯一余格", "フルハウス", "풀 하우스", "Dernière case libre", "Letzte freie Zelle", "Última casilla", "Última célula", "Ultima cella", "Последняя клетка", "الخانة الأخيرة", "ช่องสุดท้าย", "Ô cuối cùng", "Sel Terakhir", "Utolsó szabad cella", "Ultima celulă")
row("Cross-Hatching (Block)", "宫内排除", "ブロック内の消去法", "블록 교차 소거", "Hachurage (région)", "Ausschluss (Box)", "Cruce (caja)", "Cruzamento (caixa)", "Esclusione (regione)", "Штриховка (блок)", "الاستبعاد (مربع)", "การตัดตัวเลือก (บล็อก)", "Loại trừ chéo (khối)", "Penyilangan (Blok)", "Kizárás (blokk)", "Excludere (regiune)")
row("Naked Single", "唯一候选数", "ネイキッドシングル", "네이키드 싱글", "Singleton nu", "Nackter Single", "Candidato único", "Candidato único", "Singolo nudo", "Открытая одиночка", "المفرد الظاهر", "ตัวเดียวที่เหลือ", "Số duy nhất", "Tunggal Terbuka", "Egyetlen jelölt", "Candidat unic")
row("Cross-Hatching (Row/Column)", "行列排除", "行・列の消去法", "행/열 교차 소거", "Hachurage (ligne/colonne)", "Ausschluss (Zeile/Spalte)", "Cruce (fila/columna)", "Cruzamento (linha/coluna)", "Esclusione (riga/colonna)", "Штриховка (ряд/столбец)", "الاستبعاد (صف/عمود)", "การตัดตัวเลือก (แถว/คอลัมน์)", "Loại trừ chéo (hàng/cột)", "Penyilangan (Baris/Kolom)", "Kizárás (sor/oszlop)", "Excludere (linie/coloană)")
row("Hidden Single", "隐性唯一数", "隠れシングル", "히든 싱글", "Singleton caché", "Versteckter Single", "Único oculto", "Único oculto", "Singolo nascosto", "Скрытая одиночка", "المفرد المخفي", "ตัวเดียวที่ซ่อนอยู่", "Số duy nhất ẩn", "Tunggal Tersembunyi", "Rejtett egyes", "Unic ascuns")
row("Locked Candidates (Block)", "区块排除（宫）", "ロックされた候補（ブロック）", "잠긴 후보 (블록)", "Candidats verrouillés (région)", "Blockierte Kandidaten (Box)", "Candidatos bloqueados (caja)", "Candidatos bloqueados (caixa)", "Candidati bloccati (regione)", "Запертые кандидаты (блок)", "المرشحون المقفلون (مربع)", "ตัวเลือกที่ถูกล็อก (บล็อก)", "Ứng viên bị khóa (khối)", "Kandidat Terkunci (Blok)", "Zárolt jelöltek (blokk)", "Candidați blocați (regiune)")
row("Locked Candidates (Row/Column)", "区块排除（行列）", "ロックされた候補（行・列）", "잠긴 후보 (행/열)", "Candidats verrouillés (ligne/colonne)", "Blockierte Kandidaten (Zeile/Spalte)", "Candidatos bloqueados (fila/columna)", "Candidatos bloqueados (linha/coluna)", "Candidati bloccati (riga/colonna)", "Запертые кандидаты (ряд/столбец)", "المرشحون المقفلون (صف/عمود)", "ตัวเลือกที่ถูกล็อก (แถว/คอลัมน์)", "Ứng viên bị khóa (hàng/cột)", "Kandidat Terkunci (Baris/Kolom)", "Zárolt jelöltek (sor/oszlop)", "Candidați blocați (linie/coloană)")
row("Naked Pair", "显性数对", "ネイキッドペア", "네이키드 페어", "Paire nue", "Nacktes Paar", "Pareja desnuda", "Par nu", "Coppia nuda", "Открытая пара", "الزوج الظاهر", "คู่เปิด", "Cặp lộ", "Pasangan Terbuka", "Csupasz pár", "Pereche evidentă")
row("Naked Triple", "显性三数组", "ネイキッドトリプル", "네이키드 트리플", "Triplet nu", "Nacktes Tripel", "Trío desnudo", "Trio nu", "Tripla nuda", "Открытая тройка", "الثلاثي الظاهر", "สามตัวเปิด", "Bộ ba lộ", "Tripel Terbuka", "Csupasz hármas", "Triplet evident")
row("Hidden Pair", "隐性数对", "隠れペア", "히든 페어", "Paire cachée", "Verstecktes Paar", "Pareja oculta", "Par oculto", "Coppia nascosta", "Скрытая пара", "الزوج المخفي", "คู่ซ่อน", "Cặp ẩn", "Pasangan Tersembunyi", "Rejtett pár", "Pereche ascunsă")
row("Hidden Triple", "隐性三数组", "隠れトリプル", "히든 트리플", "Triplet caché", "Verstecktes Tripel", "Trío oculto", "Trio oculto", "Tripla nascosta", "Скрытая тройка", "الثلاثي المخفي", "สามตัวซ่อน", "Bộ ba ẩn", "Tripel Tersembunyi", "Rejtett hármas", "Triplet ascuns")
row("X-Wing", "X翼", "Xウィング", "X-윙", "X-Wing", "X-Wing", "X-Wing", "X-Wing", "X-Wing", "Икс-крыло", "جناح X", "X-Wing", "X-Wing", "X-Wing", "X-szárny", "X-Wing")
row("XY-wing", "XY翼", "XYウィング", "XY-윙", "XY-Wing", "XY-Wing", "XY-Wing", "XY-Wing", "XY-Wing", "XY-крыло", "جناح XY", "XY-Wing", "XY-Wing", "XY-Wing", "XY-szárny", "XY-Wing")
row("BUG+1", *["BUG+1"] * 15)
row("Unique Rectangle (type1)", "唯一矩形（类型1）", "ユニークレクタングル（タイプ1）", "유일 사각형 (유형 1)", "Rectangle unique (type 1)", "Eindeutiges Rechteck (Typ 1)", "Rectángulo único (tipo 1)", "Retângulo único (tipo 1)", "Rettangolo unico (tipo 1)", "Уникальный прямоугольник (тип 1)", "المستطيل الفريد (النوع 1)", "สี่เหลี่ยมเฉพาะ (แบบ 1)", "Hình chữ nhật duy nhất (loại 1)", "Persegi Panjang Unik (Tipe 1)", "Egyedi téglalap (1. típus)", "Dreptunghi unic (tipul 1)")
row("Avoidable Rectangle", "可避免矩形", "アボイダブルレクタングル", "회피 가능 사각형", "Rectangle évitable", "Vermeidbares Rechteck", "Rectángulo evitable", "Retângulo evitável", "Rettangolo evitabile", "Избегаемый прямоугольник", "المستطيل القابل للتجنب", "สี่เหลี่ยมที่เลี่ยงได้", "Hình chữ nhật tránh được", "Persegi Panjang Terhindarkan", "Elkerülhető téglalap", "Dreptunghi evitabil")
row("Smart Notes", "智能笔记", "スマートメモ", "스마트 메모", "Notes intelligentes", "Smarte Notizen", "Notas inteligentes", "Notas inteligentes", "Note intelligenti", "Умные заметки", "الملاحظات الذكية", "โน้ตอัจฉริยะ", "Ghi chú thông minh", "Catatan Pintar", "Okos jegyzetek", "Notițe inteligente")
row("row", "行", "行", "행", "ligne", "Zeile", "fila", "linha", "riga", "ряду", "صف", "แถว", "hàng", "baris", "a sorban", "linie")
row("column", "列", "列", "열", "colonne", "Spalte", "columna", "coluna", "colonna", "столбце", "عمود", "คอลัมน์", "cột", "kolom", "az oszlopban", "coloană")
row("block", "宫", "ブロック", "블록", "région", "Box", "caja", "caixa", "regione", "блоке", "مربع", "บล็อก", "khối", "blok", "a blokkban", "regiune")
row("this row", "这一行", "この行", "이 행", "cette ligne", "dieser Zeile", "esta fila", "esta linha", "questa riga", "этом ряду", "هذا الصف", "แถวนี้", "hàng này", "baris ini", "ebben a sorban", "această linie")
row("this column", "这一列", "この列", "이 열", "cette colonne", "dieser Spalte", "esta columna", "esta coluna", "questa colonna", "этом столбце", "هذا العمود", "คอลัมน์นี้", "cột này", "kolom ini", "ebben az oszlopban", "această coloană")
row("this block", "这个宫", "このブロック", "이 블록", "cette région", "dieser Box", "esta caja", "esta caixa", "questa regione", "этом блоке", "هذا المربع", "บล็อกนี้", "khối này", "blok ini", "ebben a blokkban", "această regiune")
row("this cell", "这个格子", "このマス", "이 칸", "cette case", "dieser Zelle", "esta casilla", "esta célula", "questa cella", "этой клетке", "هذه الخانة", "ช่องนี้", "ô này", "sel ini", "ebben a cellában", "această celulă")
row("that cell", "那个格子", "そのマス", "그 칸", "cette case-là", "der Zelle", "esa casilla", "essa célula", "quella cella", "той клетке", "تلك الخانة", "ช่องนั้น", "ô đó", "sel itu", "abban a cellában", "celula aceea")
row("the only one left cell", "剩下的唯一空格", "残った唯一のマス", "남은 유일한 칸", "la seule case restante", "der einzigen freien Zelle", "la única casilla libre", "a única célula livre", "quell'unica cella rimasta", "единственной свободной клетке", "الخانة الوحيدة المتبقية", "ช่องเดียวที่เหลืออยู่", "ô trống duy nhất còn lại", "satu-satunya sel yang tersisa", "az egyetlen megmaradt cellában", "singura celulă rămasă")
row("its related row, column, and block", "它所在的行、列和宫", "そのマスの行・列・ブロック", "이 칸의 행, 열, 블록", "sa ligne, sa colonne et sa région", "ihrer Zeile, Spalte und Box", "su fila, su columna y su caja", "sua linha, coluna e caixa", "riga, colonna e regione di questa cella", "её ряду, столбце и блоке", "صفها وعمودها ومربعها", "แถว คอลัมน์ และบล็อกของช่องนี้", "hàng, cột và khối của ô này", "baris, kolom, dan blok sel ini", "a cella sorában, oszlopában és blokkjában", "linia, coloana și regiunea ei")
row("any other related cells", "其他相关格子", "関係する他のマス", "관련된 다른 칸", "toutes les autres cases concernées", "allen anderen betroffenen Zellen", "las demás casillas relacionadas", "as demais células relacionadas", "tutte le altre celle collegate", "остальных связанных клетках", "كل الخانات المرتبطة الأخرى", "ช่องอื่น ๆ ที่เกี่ยวข้อง", "các ô liên quan khác", "sel-sel terkait lainnya", "az összes többi érintett cellában", "toate celelalte celule legate")
row("these two cells", "这两个格子", "この2つのマス", "이 두 칸", "ces deux cases", "diesen zwei Zellen", "estas dos casillas", "estas duas células", "queste due celle", "этих двух клетках", "هاتين الخانتين", "สองช่องนี้", "hai ô này", "dua sel ini", "ebben a két cellában", "aceste două celule")
row("these three cells", "这三个格子", "この3つのマス", "이 세 칸", "ces trois cases", "diesen drei Zellen", "estas tres casillas", "estas três células", "queste tre celle", "этих трёх клетках", "هذه الخانات الثلاث", "สามช่องนี้", "ba ô này", "tiga sel ini", "ebben a három cellában", "aceste trei celule")
row("the only two cells", "仅有的两个格子", "唯一の2つのマス", "유일한 두 칸", "les deux seules cases", "den einzigen zwei Zellen", "las dos únicas casillas", "as duas únicas células", "le uniche due celle", "единственных двух клетках", "الخانتين الوحيدتين", "สองช่องเท่านั้น", "hai ô duy nhất", "hanya dua sel", "az egyetlen két cellában", "singurele două celule")
row("the only three cells", "仅有的三个格子", "唯一の3つのマス", "유일한 세 칸", "les trois seules cases", "den einzigen drei Zellen", "las tres únicas casillas", "as três únicas células", "le uniche tre celle", "единственных трёх клетках", "الخانات الثلاث الوحيدة", "สามช่องเท่านั้น", "ba ô duy nhất", "hanya tiga sel", "az egyetlen három cellában", "singurele trei celule")
row("the any other notes", "其他所有笔记", "それ以外のメモ", "나머지 메모", "toutes les autres notes", "alle anderen Notizen", "las demás notas", "as demais notas", "tutte le altre note", "Все прочие заметки", "كل الملاحظات الأخرى", "โน้ตอื่น ๆ ทั้งหมด", "tất cả các ghi chú khác", "semua catatan lainnya", "az összes többi jegyzet", "toate celelalte notițe")
row("these two rows", "这两行", "この2つの行", "이 두 행", "ces deux lignes", "diesen zwei Zeilen", "estas dos filas", "estas duas linhas", "queste due righe", "этих двух рядах", "هذين الصفين", "สองแถวนี้", "hai hàng này", "dua baris ini", "ebben a két sorban", "aceste două linii")
row("these two columns", "这两列", "この2つの列", "이 두 열", "ces deux colonnes", "diesen zwei Spalten", "estas dos columnas", "estas duas colunas", "queste due colonne", "этих двух столбцах", "هذين العمودين", "สองคอลัมน์นี้", "hai cột này", "dua kolom ini", "ebben a két oszlopban", "aceste două coloane")
row("two rows", "两行", "2つの行", "두 행", "deux lignes", "zwei Zeilen", "dos filas", "duas linhas", "due righe", "двух рядах", "صفين", "สองแถว", "hai hàng", "dua baris", "két sorban", "două linii")
row("two columns", "两列", "2つの列", "두 열", "deux colonnes", "zwei Spalten", "dos columnas", "duas colunas", "due colonne", "двух столбцах", "عمودين", "สองคอลัมน์", "hai cột", "dua kolom", "két oszlopban", "două coloane")
row("these four cells", "这四个格子", "この4つのマス", "이 네 칸", "ces quatre cases", "diesen vier Zellen", "estas cuatro casillas", "estas quatro células", "queste quattro celle", "этих четырёх клетках", "هذه الخانات الأربع", "สี่ช่องนี้", "bốn ô này", "empat sel ini", "ebben a négy cellában", "aceste patru celule")
row("the entire grid", "整个盘面", "盤面全体", "전체 판", "toute la grille", "dem gesamten Raster", "toda la cuadrícula", "toda a grade", "tutta la griglia", "всей сетке", "الشبكة كاملة", "ทั้งกระดาน", "toàn bộ bảng", "seluruh papan", "az egész táblán", "întreaga grilă")
row("two blocks", "两个宫", "2つのブロック", "두 블록", "deux régions", "zwei Boxen", "dos cajas", "duas caixas", "due regioni", "двух блоках", "مربعين", "สองบล็อก", "hai khối", "dua blok", "két blokkban", "două regiuni")
row("some cells", "一些格子", "いくつかのマス", "일부 칸", "certaines cases", "einigen Zellen", "algunas casillas", "algumas células", "alcune celle", "некоторых клетках", "بعض الخانات", "บางช่อง", "một số ô", "beberapa sel", "néhány cellában", "unele celule")
row("the cell noted {0}", "笔记为{0}的格子", "メモが{0}のマス", "메모가 {0}인 칸", "la case notée {0}", "der Zelle mit den Notizen {0}", "la casilla con notas {0}", "a célula com as notas {0}", "quella cella con le note {0}", "клетке с заметками {0}", "الخانة التي تحمل الملاحظتين {0}", "ช่องที่มีโน้ต {0}", "ô có ghi chú {0}", "sel dengan catatan {0}", "abban a cellában, amelynek jegyzetei {0}", "celula cu notițele {0}")
row("'{0}'/'{1}'", *["'{0}'/'{1}'"] * 15)
row("any other cells in {0}", "{0}中的其他格子", "{0}の他のマス", "{0}의 다른 칸", "toutes les autres cases de {0}", "allen anderen Zellen in {0}", "las demás casillas de {0}", "as demais células em toda {0}", "tutte le altre celle di {0}", "остальных клетках в {0}", "كل الخانات الأخرى في {0}", "ช่องอื่น ๆ ใน{0}", "các ô khác trong {0}", "sel-sel lain di {0}", "{0} az összes többi cellában", "toate celelalte celule din {0}")
row("some cells in {0}", "{0}中的某些格子", "{0}のいくつかのマス", "{0}의 일부 칸", "certaines cases de {0}", "einigen Zellen in {0}", "algunas casillas de {0}", "algumas células em toda {0}", "alcune celle di {0}", "некоторых клетках в {0}", "بعض الخانات في {0}", "บางช่องใน{0}", "một số ô trong {0}", "beberapa sel di {0}", "{0} néhány cellában", "unele celule din {0}")
row("{0} that can only be placed with {1}", "只能填入{1}的{0}", "{1}しか入らない{0}", "{1}만 들어갈 수 있는 {0}", "{0}, qui ne peuvent contenir que {1}", "{0}, in die nur {1} passen", "{0}, donde solo pueden ir {1}", "{0}, onde só podem ficar {1}", "{0}, in cui possono andare solo {1}", "{0}, где могут стоять только {1}", "{0} التي لا يقبل أي منها إلا {1}", "{0}ที่ใส่ได้เฉพาะ {1}", "{0} chỉ có thể điền {1}", "{0} yang hanya bisa diisi {1}", "{0}, ahová csak {1} kerülhet", "{0}, în care pot fi doar {1}")
row("{0} that can be placed with {1}", "可以填入{1}的{0}", "{1}が入る{0}", "{1}이(가) 들어갈 수 있는 {0}", "{0} pouvant contenir {1}", "{0}, in denen {1} stehen können", "{0} donde pueden ir {1}", "{0} onde podem ficar {1}", "{0} in cui possono andare {1}", "{0}, где только и могут стоять {1}", "{0} التي يمكن أن يوضع فيها {1}", "{0}ที่ใส่ {1} ได้", "{0} có thể điền {1}", "{0} yang bisa diisi {1}", "{0}, ahová {1} kerülhet", "{0} în care pot fi {1}")
row("Examine {0}.", "请观察{0}。", "{0}を見てください。", "{0}을 살펴보세요.", "Examinez {0}.", "Beginne mit {0}.", "Examina {0}.", "Examine {0}.", "Esamina {0}.", "Сосредоточьтесь на {0}.", "تفحّص {0}.", "ลองดู{0} ", "Hãy xem {0}.", "Perhatikan {0}.", "Nézd meg, mi van {0}.", "Examinează {0}.")
row("Only {0} has not yet been placed in {1}.", "{1}中只剩{0}还没有填入。", "{1}にまだ入っていないのは{0}だけです。", "{1}에 아직 들어가지 않은 숫자는 {0}뿐입니다.", "Seul {0} n'a pas encore été placé dans {1}.", "In {1} fehlt nur noch {0}.", "Solo falta colocar {0} en {1}.", "Para completar {1}, só falta {0}.", "In {1} manca ancora solo {0}.", "В {1} не хватает только {0}.", "الرقم {0} وحده لم يوضع بعد في {1}.", "ใน{1} เหลือเพียง {0} ที่ยังไม่ได้ใส่ ", "Trong {1} chỉ còn {0} chưa được điền.", "Di {1}, hanya {0} yang belum diisi.", "Már csak a(z) {0} hiányzik {1}.", "În {1} lipsește doar {0}.")
row("As each number must appear once in any {0},", "由于每个数字在任意{0}中都必须出现一次，", "どの{0}にも各数字は1回ずつ入るので、", "모든 {0}에는 각 숫자가 한 번씩 들어가야 하므로,", "Comme chaque chiffre doit apparaître une fois dans chaque {0},", "Da jede Zahl in jeder {0} genau einmal vorkommen muss,", "Como cada número debe aparecer una vez en cada {0},", "Como cada número deve aparecer uma vez em cada {0},", "Poiché ogni numero deve comparire una volta in ogni {0},", "Так как в каждом {0} каждая цифра встречается ровно один раз,", "بما أن كل رقم يجب أن يظهر مرة واحدة في أي {0}،", "เนื่องจากตัวเลขแต่ละตัวต้องปรากฏหนึ่งครั้งในทุก{0} ", "Vì mỗi số phải xuất hiện một lần trong mỗi {0},", "Karena setiap angka harus muncul sekali di setiap {0},", "Mivel minden szám pontosan egyszer szerepel {0},", "Deoarece fiecare cifră trebuie să apară o dată în orice {0},")
row("{0} must be placed in {1}.", "{0}必须填入{1}。", "{1}には{0}が入ります。", "{1}에는 {0}이(가) 들어가야 합니다.", "{0} doit être placé dans {1}.", "{0} muss in {1} stehen.", "{0} debe ir en {1}.", "{0} vai para {1}.", "{0} va inserito in {1}.", "{0} должна стоять в {1}.", "يجب وضع {0} في {1}.", "จึงต้องใส่ {0} ลงใน{1} ", "{0} phải được điền vào {1}.", "{0} harus diisi di {1}.", "A(z) {0} helye tehát {1} van.", "{0} trebuie pusă în {1}.")
row("As each number can only appear once in any row, column, or block,", "由于每个数字在任意行、列或宫中只能出现一次，", "どの行・列・ブロックにも各数字は1回しか入らないので、", "각 숫자는 행, 열, 블록마다 한 번만 들어갈 수 있으므로,", "Comme chaque chiffre ne peut apparaître qu'une fois par ligne, colonne ou région,", "Da jede Zahl in jeder Zeile, Spalte und Box nur einmal vorkommen darf,", "Como cada número solo puede aparecer una vez en cada fila, columna o caja,", "Como cada número só pode aparecer uma vez em cada linha, coluna ou caixa,", "Poiché ogni numero può comparire una sola volta in ogni riga, colonna o regione,", "Так как в каждом ряду, столбце и блоке цифра может встречаться только один раз,", "بما أن كل رقم لا يظهر إلا مرة واحدة في أي صف أو عمود أو مربع،", "เนื่องจากตัวเลขแต่ละตัวปรากฏได้เพียงครั้งเดียวในแต่ละแถว คอลัมน์ หรือบล็อก ", "Vì mỗi số chỉ được xuất hiện một lần trong mỗi hàng, cột hoặc khối,", "Karena setiap angka hanya boleh muncul sekali di setiap baris, kolom, atau blok,", "Mivel egy szám minden sorban, oszlopban és blokkban csak egyszer szerepelhet,", "Deoarece fiecare cifră poate apărea o singură dată pe fiecare linie, coloană sau regiune,")
row("{0} is the only candidate number that can be placed in {1}.", "{0}是{1}唯一可以填入的候选数字。", "{1}に入る候補は{0}だけです。", "{1}에 들어갈 수 있는 후보는 {0}뿐입니다.", "{0} est le seul candidat possible pour {1}.", "{0} ist die einzige Kandidatenzahl, die in {1} stehen kann.", "{0} es el único candidato posible para {1}.", "{0} é o único candidato possível para {1}.", "{0} è l'unico candidato possibile per {1}.", "{0} — единственный кандидат, который может стоять в {1}.", "{0} هو الرقم المرشح الوحيد الذي يمكن وضعه في {1}.", "{0} เป็นตัวเลือกเดียวที่ใส่ลงใน{1}ได้ ", "{0} là số ứng viên duy nhất có thể điền vào {1}.", "{0} adalah satu-satunya kandidat yang bisa diisi di {1}.", "Egyedül a(z) {0} lehet {1}.", "{0} este singurul candidat posibil pentru {1}.")
row("Examine {0} and then look at {1}.", "请观察{0}，然后看{1}。", "{0}に注目して、{1}を見てください。", "{0}을(를) 살펴본 다음 {1}을 보세요.", "Examinez {0}, puis regardez {1}.", "Beginne mit {0} und sieh dann in {1} nach.", "Examina {0} y luego mira {1}.", "Examine {0} e depois observe {1}.", "Esamina {0} e poi guarda {1}.", "Сосредоточьтесь на {0} и затем посмотрите в {1}.", "تفحّص {0} ثم انظر إلى {1}.", "ลองดู {0} แล้วดูที่{1} ", "Hãy xem {0} rồi nhìn vào {1}.", "Perhatikan {0}, lalu lihat {1}.", "Kezdd itt: {0}, aztán nézd meg, mi van {1}.", "Examinează {0}, apoi uită-te la {1}.")
row("As each number must appear once and only once in any row, column, or block,", "由于每个数字在任意行、列或宫中都必须出现且只能出现一次，", "どの行・列・ブロックにも各数字はちょうど1回ずつ入るので、", "각 숫자는 행, 열, 블록마다 정확히 한 번씩 들어가야 하므로,", "Comme chaque chiffre doit apparaître une et une seule fois par ligne, colonne ou région,", "Da jede Zahl in jeder Zeile, Spalte und Box genau einmal vorkommen muss,", "Como cada número debe aparecer exactamente una vez en cada fila, columna o caja,", "Como cada número deve aparecer exatamente uma vez em cada linha, coluna ou caixa,", "Poiché ogni numero deve comparire una e una sola volta in ogni riga, colonna o regione,", "Так как в каждом ряду, столбце и блоке каждая цифра встречается ровно один раз,", "بما أن كل رقم يجب أن يظهر مرة واحدة فقط في أي صف أو عمود أو مربع،", "เนื่องจากตัวเลขแต่ละตัวต้องปรากฏเพียงครั้งเดียวพอดีในแต่ละแถว คอลัมน์ หรือบล็อก ", "Vì mỗi số phải xuất hiện đúng một lần trong mỗi hàng, cột hoặc khối,", "Karena setiap angka harus muncul tepat sekali di setiap baris, kolom, atau blok,", "Mivel minden szám minden sorban, oszlopban és blokkban pontosan egyszer szerepel,", "Deoarece fiecare cifră trebuie să apară exact o dată pe fiecare linie, coloană sau regiune,")
row("Only one cell left in {0} to place {1}.", "{0}中只剩一个格子可以填入{1}。", "{0}で{1}が入るマスは1つしか残っていません。", "{0}에서 {1}이(가) 들어갈 수 있는 칸은 하나뿐입니다.", "Il ne reste qu'une case dans {0} pour placer {1}.", "In {0} bleibt nur noch eine Zelle für {1}.", "Solo queda una casilla en {0} para colocar {1}.", "Resta só uma célula para {1} em toda {0}.", "In {0} resta una sola cella per {1}.", "В {0} для {1} осталась только одна клетка.", "لم تبقَ في {0} إلا خانة واحدة لوضع {1}.", "ใน{0} เหลือเพียงช่องเดียวที่ใส่ {1} ได้ ", "Trong {0} chỉ còn một ô để điền {1}.", "Di {0}, hanya tersisa satu sel untuk {1}.", "A(z) {1} számnak már csak egy helye maradt {0}.", "În {0} a rămas o singură celulă pentru {1}.")
row("All these cells with {0} in {1} are in the same {2}.", "{1}中所有含有{0}的格子都在同一{2}中。", "{1}で{0}が入るマスはすべて同じ{2}にあります。", "{1}에서 {0}이(가) 들어갈 수 있는 칸은 모두 같은 {2}에 있습니다.", "Toutes les cases de {1} contenant {0} sont dans la même {2}.", "Alle Zellen mit {0} in {1} liegen in derselben {2}.", "Todas las casillas con {0} de {1} están en la misma {2}.", "Em toda {1}, as células com {0} estão na mesma {2}.", "Tutte le celle di {1} con {0} si trovano nella stessa {2}.", "Все клетки с {0} в {1} находятся в одном {2}.", "كل الخانات التي تحوي {0} في {1} تقع في {2} واحد.", "ทุกช่องที่มี {0} ใน{1} อยู่ใน{2}เดียวกัน ", "Tất cả các ô có {0} trong {1} đều nằm trong cùng một {2}.", "Semua sel dengan {0} di {1} berada di {2} yang sama.", "A(z) {0} összes lehetséges helye {1} ugyanabban {2} van.", "Toate celulele cu {0} din {1} se află în aceeași {2}.")
row("As these cells must contain {0},", "由于这些格子中必有一个是{0}，", "これらのマスのどれかに{0}が入るので、", "이 칸들 중 하나에 {0}이(가) 들어가야 하므로,", "Comme l'une de ces cases doit contenir {0},", "Da eine dieser Zellen {0} enthalten muss,", "Como una de estas casillas debe contener {0},", "Como uma dessas células deve conter {0},", "Poiché una di queste celle deve contenere {0},", "Так как одна из этих клеток должна содержать {0},", "بما أن إحدى هذه الخانات يجب أن تحوي {0}،", "เนื่องจากหนึ่งในช่องเหล่านี้ต้องเป็น {0} ", "Vì một trong các ô này phải chứa {0},", "Karena salah satu sel ini harus berisi {0},", "Mivel ezek közül valamelyik cellában ott lesz a(z) {0},", "Deoarece una dintre aceste celule trebuie să conțină {0},")
row("{0} can be removed from {1}.", "可以从{1}中删除{0}。", "{1}から{0}を消せます。", "{1}에서 {0}을(를) 지울 수 있습니다.", "On peut retirer {0} de {1}.", "Streiche {0} aus {1}.", "Elimina {0} de {1}.", "Elimine {0}: isso vale para {1}.", "Elimina {0} da {1}.", "{0} можно вычеркнуть в {1}.", "يمكن حذف {0} من {1}.", "จึงลบ {0} ออกจาก{1}ได้ ", "Có thể xóa {0} khỏi {1}.", "Hapus {0} dari {1}.", "Így {0} törölhető {1}.", "Poți elimina {0} din {1}.")
row("As {0} must be placed in {1},", "由于{0}必须填在{1}中，", "{0}は{1}に入るので、", "{0}은(는) {1}에 들어가야 하므로,", "Comme {0} doivent être placés dans {1},", "Da {0} in {1} stehen müssen,", "Como {0} deben ir en {1},", "Como {0} devem ficar entre {1},", "Poiché {0} devono andare in {1},", "Так как {0} должны стоять в {1},", "بما أن {0} يجب أن توضع في {1}،", "เนื่องจาก {0} ต้องอยู่ใน{1} ", "Vì {0} phải nằm trong {1},", "Karena {0} harus berada di {1},", "Mivel {0} helye {1} van,", "Deoarece {0} trebuie să fie în {1},")
row("Only {0} on {1} can place {2}.", "{1}上只有{0}可以填入{2}。", "{1}で{2}が入るのは{0}だけです。", "{1}에서 {2}이(가) 들어갈 수 있는 곳은 {0}뿐입니다.", "Sur {1}, seules {0} peuvent recevoir {2}.", "Nur in {0} auf {1} kann {2} stehen.", "En {1}, solo {0} pueden contener {2}.", "Considerando {1}, só {0} podem receber {2}.", "Su {1}, solo {0} possono contenere {2}.", "{2} может стоять только в {0} в {1}.", "على {1}، لا يمكن وضع {2} إلا في {0}.", "บน{1} มีเพียง{0}ที่ใส่ {2} ได้ ", "Trên {1}, chỉ {0} có thể điền {2}.", "Di {1}, hanya {0} yang bisa diisi {2}.", "A(z) {2} {1} csak {0} lehet.", "Pe {1}, doar {0} pot primi {2}.")
row("As both {0} should be in different {1},", "由于两个{0}必须位于不同的{1}，", "2つの{0}は別々の{1}に入るので、", "두 {0}은(는) 서로 다른 {1}에 있어야 하므로,", "Comme les deux {0} ne peuvent pas être dans la même {1},", "Da die beiden {0} nicht in derselben {1} stehen dürfen,", "Como los dos {0} no pueden estar en la misma {1},", "Como os dois {0} não podem estar na mesma {1},", "Poiché i due {0} non possono stare nella stessa {1},", "Так как обе {0} не могут стоять в одном {1},", "بما أن الرقمين {0} لا يمكن أن يكونا في {1} واحد،", "เนื่องจาก {0} ทั้งสองตัวอยู่ใน{1}เดียวกันไม่ได้ ", "Vì hai số {0} không thể nằm trong cùng một {1},", "Karena kedua {0} tidak boleh berada di {1} yang sama,", "Mivel a két {0} nem lehet ugyanabban {1},", "Deoarece cele două {0} nu pot fi în aceeași {1},")
row("Whether {0} is placed with {1}, there is always a {2} in the other two cells.", "无论{0}填入{1}中的哪一个，另外两个格子中总有一个是{2}。", "{0}に{1}のどちらが入っても、他の2つのマスのどちらかに必ず{2}が入ります。", "{0}에 {1} 중 무엇이 들어가든, 나머지 두 칸 중 하나에는 항상 {2}이(가) 들어갑니다.", "Que {0} contienne l'un ou l'autre de {1}, l'une des deux autres cases contiendra toujours {2}.", "Ob in {0} nun {1} steht, in einer der beiden anderen Zellen steht immer eine {2}.", "Sea cual sea el número de {1} que vaya en {0}, en las otras dos casillas siempre habrá un {2}.", "Não importa qual de {1} vá para {0}: nas outras duas células sempre haverá um {2}.", "Qualunque numero tra {1} vada in {0}, nelle altre due celle ci sarà sempre un {2}.", "Что бы из {1} ни стояло в {0}, в одной из двух других клеток всегда будет {2}.", "أياً كان الرقم من {1} الذي يوضع في {0}، ففي إحدى الخانتين الأخريين يوجد دائماً {2}.", "ไม่ว่า{0}จะเป็น {1} ในอีกสองช่องจะมี {2} เสมอ ", "Dù {0} được điền số nào trong {1}, hai ô còn lại luôn có một số {2}.", "Apa pun dari {1} yang diisi di {0}, selalu ada {2} di dua sel lainnya.", "Akár {1} lesz {0}, a másik két cella egyikében mindig ott lesz a(z) {2}.", "Oricare dintre {1} ar fi în {0}, în una dintre celelalte două celule va fi mereu {2}.")
row("All cells except one have only two notes.", "除一个格子外，所有格子都只有两个笔记。", "1つを除くすべてのマスのメモが2つだけです。", "한 칸을 제외한 모든 칸에 메모가 두 개씩만 있습니다.", "Toutes les cases sauf une n'ont que deux notes.", "Alle Zellen außer einer haben nur zwei Notizen.", "Todas las casillas menos una tienen solo dos notas.", "Todas as células, menos uma, têm só duas notas.", "Tutte le celle tranne una hanno solo due note.", "Во всех клетках, кроме одной, только по две заметки.", "كل الخانات ما عدا واحدة فيها ملاحظتان فقط.", "ทุกช่องยกเว้นหนึ่งช่องมีโน้ตเพียงสองตัว ", "Tất cả các ô trừ một ô chỉ có hai ghi chú.", "Semua sel kecuali satu hanya memiliki dua catatan.", "Egy kivételével minden cellában csak két jegyzet van.", "Toate celulele, cu excepția uneia, au doar două notițe.")
row("Place {0} in that cell will cause the puzzle to be unsolvable.", "在那个格子中填入{0}会使谜题无解。", "そのマスに{0}を入れると、パズルが解けなくなります。", "그 칸에 {0}을(를) 넣으면 퍼즐을 풀 수 없게 됩니다.", "Placer {0} dans cette case rendrait la grille insoluble.", "Steht {0} in dieser Zelle, ist das Rätsel nicht mehr lösbar.", "Colocar {0} en esa casilla haría que el sudoku no tuviera solución.", "Colocar {0} nessa célula deixaria o jogo sem solução.", "Inserire {0} in quella cella renderebbe il sudoku irrisolvibile.", "Если поставить {0} в ту клетку, головоломка станет нерешаемой.", "وضع {0} في تلك الخانة يجعل اللغز بلا حل.", "ถ้าใส่ {0} ลงในช่องนั้น ปริศนาจะแก้ไม่ได้ ", "Điền {0} vào ô đó sẽ khiến câu đố không có lời giải.", "Mengisi {0} di sel itu akan membuat teka-teki tidak bisa diselesaikan.", "Ha {0} kerül abba a cellába, a rejtvény megoldhatatlanná válik.", "Dacă pui {0} în celula aceea, puzzle-ul nu mai are soluție.")
row("Examine {0} in {1}.", "请观察{1}中的{0}。", "{1}にある{0}を見てください。", "{1}에 있는 {0}을 살펴보세요.", "Examinez {0} dans {1}.", "Beginne mit {0} in {1}.", "Examina {0} en {1}.", "Examine {0}, distribuídas por {1}.", "Esamina {0} in {1}.", "Сосредоточьтесь на {0} в {1}.", "تفحّص {0} في {1}.", "ลองดู{0}ใน{1} ", "Hãy xem {0} trong {1}.", "Perhatikan {0} di {1}.", "Nézd meg, mi van {0} (összesen {1}).", "Examinează {0} din {1}.")
row("If this puzzle can be solved when this cell is placed with {0},", "如果这个格子填入{0}时谜题可解，", "このマスに{0}を入れて解けるとすると、", "이 칸에 {0}을(를) 넣어서 퍼즐이 풀린다면,", "Si la grille peut être résolue avec {0} dans cette case,", "Wäre das Rätsel mit {0} in dieser Zelle lösbar,", "Si el sudoku pudiera resolverse con {0} en esta casilla,", "Se o jogo tivesse solução com {0} nesta célula,", "Se il sudoku fosse risolvibile con {0} in questa cella,", "Если головоломку можно решить, поставив в эту клетку {0},", "إذا كان اللغز قابلاً للحل عند وضع {0} في هذه الخانة،", "ถ้าปริศนาแก้ได้เมื่อใส่ {0} ในช่องนี้ ", "Nếu câu đố giải được khi ô này điền {0},", "Jika teka-teki bisa diselesaikan saat sel ini diisi {0},", "Ha a rejtvény megoldható úgy, hogy ebben a cellában {0} van,", "Dacă puzzle-ul s-ar rezolva cu {0} în această celulă,")
row("then it can also be solved when this cell is placed with {0}.", "那么这个格子填入{0}时谜题同样可解。", "このマスに{0}を入れても解けることになります。", "이 칸에 {0}을(를) 넣어도 퍼즐이 풀립니다.", "elle peut aussi l'être avec {0} dans cette case.", "dann wäre es auch mit {0} in dieser Zelle lösbar.", "también podría resolverse con {0} en esta casilla.", "também teria solução com {0} nesta célula.", "lo sarebbe anche con {0} in questa cella.", "то её можно решить и с {0} в этой клетке.", "فهو قابل للحل أيضاً عند وضع {0} في هذه الخانة.", "ก็จะแก้ได้เช่นกันเมื่อใส่ {0} ในช่องนี้ ", "thì nó cũng giải được khi ô này điền {0}.", "maka teka-teki juga bisa diselesaikan saat sel ini diisi {0}.", "akkor úgy is megoldható, hogy ebben a cellában {0} van.", "atunci s-ar rezolva și cu {0} în această celulă.")
row("As each puzzle has a unique solution,", "由于每道谜题只有唯一解，", "どのパズルも答えは1つだけなので、", "모든 퍼즐의 답은 하나뿐이므로,", "Comme chaque grille n'a qu'une seule solution,", "Da jedes Rätsel genau eine Lösung hat,", "Como cada sudoku tiene una única solución,", "Como cada jogo tem uma única solução,", "Poiché ogni sudoku ha una sola soluzione,", "Так как у каждой головоломки единственное решение,", "بما أن لكل لغز حلاً واحداً فقط،", "เนื่องจากปริศนาแต่ละข้อมีคำตอบเดียว ", "Vì mỗi câu đố chỉ có một lời giải duy nhất,", "Karena setiap teka-teki hanya punya satu solusi,", "Mivel minden rejtvénynek egyetlen megoldása van,", "Deoarece fiecare puzzle are o singură soluție,")
row("it would be unreasonable if {0} in {1} cannot be exchanged.", "{1}中的{0}就可以互换位置，这是不可能的。", "{1}の{0}を入れ替えられることになり、矛盾します。", "{1}의 {0}을(를) 서로 바꿀 수 있게 되어 모순입니다.", "{0} dans {1} pourraient alors être échangés, ce qui est impossible.", "dann ließen sich {0} in {1} vertauschen, was nicht sein kann.", "{0} en {1} podrían intercambiarse, lo cual es imposible.", "{0} poderiam ser trocados entre {1}, o que é impossível.", "{0} in {1} si potrebbero scambiare, il che è impossibile.", "{0} в {1} можно было бы поменять местами, а это невозможно.", "فسيمكن تبادل {0} في {1}، وهذا غير ممكن.", "{0} ใน{1} ก็จะสลับกันได้ ซึ่งเป็นไปไม่ได้ ", "thì {0} trong {1} có thể đổi chỗ cho nhau, điều này là vô lý.", "{0} di {1} bisa saling ditukar, dan itu tidak mungkin.", "akkor {0} {1} felcserélhető lenne, ami lehetetlen.", "{0} din {1} ar putea fi schimbate între ele, ceea ce este imposibil.")
row("To continue the solution, {0} need to be added or removed some notes.", "要继续解题，需要为{0}添加或删除一些笔记。", "解き進めるには、{0}のメモを追加または削除する必要があります。", "계속 풀려면 {0}의 메모를 추가하거나 지워야 합니다.", "Pour continuer, il faut ajouter ou retirer des notes dans {0}.", "Damit es weitergeht, müssen in {0} Notizen ergänzt oder entfernt werden.", "Para continuar, hay que añadir o quitar notas en {0}.", "Para continuar, é preciso adicionar ou remover notas em {0}.", "Per continuare, bisogna aggiungere o togliere delle note in {0}.", "Чтобы продолжить решение, в {0} нужно добавить или убрать заметки.", "لمتابعة الحل، يجب إضافة بعض الملاحظات أو حذفها في {0}.", "เพื่อแก้ต่อ ต้องเพิ่มหรือลบโน้ตใน{0} ", "Để giải tiếp, cần thêm hoặc xóa ghi chú ở {0}.", "Untuk melanjutkan, beberapa catatan perlu ditambah atau dihapus di {0}.", "A folytatáshoz {0} jegyzeteket kell hozzáadni vagy törölni.", "Pentru a continua, trebuie adăugate sau eliminate notițe în {0}.")

# ads
row("An ad is coming up", "即将播放广告", "まもなく広告が流れます", "곧 광고가 재생됩니다", "Une publicité arrive", "Gleich kommt eine Werbung", "Se mostrará un anuncio", "Um anúncio vai começar", "Sta per iniziare una pubblicità", "Сейчас будет реклама", "سيظهر إعلان الآن", "กำลังจะแสดงโฆษณา", "Quảng cáo sắp bắt đầu", "Iklan akan segera tampil", "Hamarosan reklám következik", "Urmează o reclamă")

# start-up: a data folder that cannot be written
row("Your progress cannot be saved on this device.", "无法在此设备上保存您的进度。", "このデバイスでは進行状況を保存できません。", "이 기기에서는 진행 상황을 저장할 수 없습니다.", "Votre progression ne peut pas être enregistrée sur cet appareil.", "Dein Fortschritt kann auf diesem Gerät nicht gespeichert werden.", "Tu progreso no se puede guardar en este dispositivo.", "Seu progresso não pode ser salvo neste dispositivo.", "I tuoi progressi non possono essere salvati su questo dispositivo.", "Прогресс нельзя сохранить на этом устройстве.", "لا يمكن حفظ تقدمك على هذا الجهاز.", "ไม่สามารถบันทึกความคืบหน้าของคุณบนอุปกรณ์นี้ได้", "Không thể lưu tiến trình của bạn trên thiết bị này.", "Progres Anda tidak dapat disimpan di perangkat ini.", "A haladásod nem menthető ezen az eszközön.", "Progresul tău nu poate fi salvat pe acest dispozitiv.")
# a full disk while playing; a saved state that could not be read at start-up
row("Your progress cannot be saved until space is freed on this device.",
    "在释放此设备上的空间之前，无法保存您的进度。", "このデバイスの空き容量を増やすまで、進行状況を保存できません。",
    "이 기기의 저장 공간을 확보할 때까지 진행 상황을 저장할 수 없습니다.",
    "Votre progression ne peut pas être enregistrée tant que de l'espace n'est pas libéré sur cet appareil.",
    "Dein Fortschritt kann erst gespeichert werden, wenn auf diesem Gerät Speicherplatz frei wird.",
    "Tu progreso no se puede guardar hasta que liberes espacio en este dispositivo.",
    "Seu progresso não pode ser salvo até que haja espaço livre neste dispositivo.",
    "I tuoi progressi non possono essere salvati finché non liberi spazio su questo dispositivo.",
    "Прогресс нельзя сохранить, пока на этом устройстве не освободится место.",
    "لا يمكن حفظ تقدمك حتى تتوفر مساحة خالية على هذا الجهاز.",
    "ไม่สามารถบันทึกความคืบหน้าของคุณได้จนกว่าจะมีพื้นที่ว่างบนอุปกรณ์นี้",
    "Không thể lưu tiến trình của bạn cho đến khi thiết bị này có thêm dung lượng trống.",
    "Progres Anda tidak dapat disimpan sampai ada ruang kosong di perangkat ini.",
    "A haladásod addig nem menthető, amíg nem szabadítasz fel helyet ezen az eszközön.",
    "Progresul tău nu poate fi salvat până nu eliberezi spațiu pe acest dispozitiv.")
row("Your saved progress could not be read. The damaged file was kept as {0}.",
    "无法读取您保存的进度。损坏的文件已保留为 {0}。", "保存された進行状況を読み込めませんでした。破損したファイルは {0} として保管されています。",
    "저장된 진행 상황을 읽을 수 없습니다. 손상된 파일은 {0}(으)로 보관되었습니다.",
    "Votre progression enregistrée n'a pas pu être lue. Le fichier endommagé a été conservé sous {0}.",
    "Dein gespeicherter Fortschritt konnte nicht gelesen werden. Die beschädigte Datei wurde als {0} aufbewahrt.",
    "No se pudo leer tu progreso guardado. El archivo dañado se conservó como {0}.",
    "Não foi possível ler seu progresso salvo. O arquivo danificado foi mantido como {0}.",
    "Non è stato possibile leggere i tuoi progressi salvati. Il file danneggiato è stato conservato come {0}.",
    "Не удалось прочитать сохранённый прогресс. Повреждённый файл сохранён как {0}.",
    "تعذّرت قراءة تقدمك المحفوظ. تم الاحتفاظ بالملف التالف باسم {0}.",
    "ไม่สามารถอ่านความคืบหน้าที่บันทึกไว้ได้ ไฟล์ที่เสียหายถูกเก็บไว้เป็น {0}",
    "Không thể đọc tiến trình đã lưu của bạn. Tệp bị hỏng được giữ lại với tên {0}.",
    "Progres tersimpan Anda tidak dapat dibaca. File yang rusak disimpan sebagai {0}.",
    "A mentett haladásod nem olvasható. A sérült fájlt {0} néven megőriztük.",
    "Progresul salvat nu a putut fi citit. Fișierul deteriorat a fost păstrat ca {0}.")
# around a game: difficulty choice, pause, reset, game over, result page
row("Difficulty", "难度", "難易度", "난이도", "Difficulté", "Schwierigkeit", "Dificultad", "Dificuldade", "Difficoltà",
    "Сложность", "الصعوبة", "ความยาก", "Độ khó", "Tingkat kesulitan", "Nehézség", "Dificultate")
row("Mistakes", "错误", "ミス", "실수", "Erreurs", "Fehler", "Errores", "Erros", "Errori", "Ошибки", "الأخطاء",
    "ข้อผิดพลาด", "Lỗi", "Kesalahan", "Hibák", "Greșeli")
row("Time", "时间", "時間", "시간", "Temps", "Zeit", "Tiempo", "Tempo", "Tempo", "Время", "الوقت", "เวลา", "Thời gian",
    "Waktu", "Idő", "Timp")
row("Reset these statistics? This cannot be undone.", "要重置这些统计数据吗？此操作无法撤销。",
    "この統計をリセットしますか？元に戻せません。", "이 통계를 초기화할까요? 되돌릴 수 없습니다.",
    "Réinitialiser ces statistiques ? Cette action est irréversible.",
    "Diese Statistik zurücksetzen? Das kann nicht rückgängig gemacht werden.",
    "¿Restablecer estas estadísticas? No se puede deshacer.", "Redefinir estas estatísticas? Isso não pode ser desfeito.",
    "Azzerare queste statistiche? L'operazione non può essere annullata.",
    "Сбросить эту статистику? Это действие нельзя отменить.", "هل تريد إعادة ضبط هذه الإحصائيات؟ لا يمكن التراجع عن ذلك.",
    "รีเซ็ตสถิตินี้ไหม? ไม่สามารถย้อนกลับได้", "Đặt lại thống kê này? Không thể hoàn tác.",
    "Atur ulang statistik ini? Tindakan ini tidak dapat dibatalkan.", "Visszaállítod ezt a statisztikát? Nem vonható vissza.",
    "Resetezi aceste statistici? Acțiunea nu poate fi anulată.")
row("Game Over", "游戏结束", "ゲームオーバー", "게임 오버", "Partie terminée", "Spiel vorbei", "Fin del juego",
    "Fim de jogo", "Partita finita", "Игра окончена", "انتهت اللعبة", "จบเกม", "Kết thúc", "Permainan berakhir",
    "Vége a játéknak", "Joc terminat")
row("Second Chance", "第二次机会", "セカンドチャンス", "두 번째 기회", "Seconde chance", "Zweite Chance", "Segunda oportunidad",
    "Segunda chance", "Seconda possibilità", "Второй шанс", "فرصة ثانية", "โอกาสครั้งที่สอง", "Cơ hội thứ hai",
    "Kesempatan kedua", "Második esély", "A doua șansă")
row("You can get {0} with coins or by watching a video!", "你可以用金币或观看视频获得{0}！",
    "コインか動画の視聴で{0}を獲得できます！", "코인이나 동영상 시청으로 {0}를 받을 수 있어요!",
    "Obtenez une {0} avec des pièces ou en regardant une vidéo !",
    "Hol dir {0} mit Münzen oder durch ein Video!", "¡Consigue una {0} con monedas o viendo un vídeo!",
    "Ganhe uma {0} com moedas ou assistindo a um vídeo!", "Ottieni una {0} con le monete o guardando un video!",
    "Получите {0} за монеты или за просмотр видео!", "يمكنك الحصول على {0} بالعملات أو بمشاهدة فيديو!",
    "รับ{0}ได้ด้วยเหรียญหรือดูวิดีโอ!", "Nhận {0} bằng xu hoặc xem video!",
    "Dapatkan {0} dengan koin atau menonton video!", "Szerezz {0} érmékkel vagy egy videó megnézésével!",
    "Obține o {0} cu monede sau urmărind un videoclip!")
row("Continue with one more life, free for you.", "免费为你多加一条命，继续游戏。", "ライフを1つ追加して無料で続けられます。",
    "목숨 하나를 더 받아 무료로 계속하세요.", "Continuez avec une vie de plus, offerte.",
    "Spiele mit einem Leben mehr weiter, kostenlos für dich.", "Sigue con una vida más, gratis para ti.",
    "Continue com mais uma vida, de graça para você.", "Continua con una vita in più, gratis per te.",
    "Продолжайте с ещё одной жизнью — бесплатно для вас.", "تابع بحياة إضافية مجانًا لك.",
    "เล่นต่อด้วยชีวิตเพิ่มอีกหนึ่ง ฟรีสำหรับคุณ", "Tiếp tục với thêm một mạng, miễn phí cho bạn.",
    "Lanjutkan dengan satu nyawa lagi, gratis untukmu.", "Folytasd még egy élettel, ingyen.",
    "Continuă cu încă o viață, gratuit pentru tine.")
row("Complete", "已完成", "完了", "완료", "Terminé", "Abgeschlossen", "Completado", "Concluído", "Completato",
    "Выполнено", "مكتمل", "สำเร็จ", "Hoàn thành", "Selesai", "Kész", "Finalizat")
row("You solved your first puzzle. Welcome to Sudoku!", "你完成了第一道谜题。欢迎来到数独！",
    "初めてのパズルをクリアしました。数独へようこそ！", "첫 퍼즐을 풀었어요. 스도쿠에 오신 것을 환영합니다!",
    "Vous avez résolu votre première grille. Bienvenue au Sudoku !",
    "Du hast dein erstes Rätsel gelöst. Willkommen bei Sudoku!",
    "Has resuelto tu primer puzle. ¡Bienvenido a Sudoku!", "Você resolveu seu primeiro quebra-cabeça. Bem-vindo ao Sudoku!",
    "Hai risolto il tuo primo puzzle. Benvenuto nel Sudoku!", "Вы решили свою первую головоломку. Добро пожаловать в судоку!",
    "لقد حللت أول لغز لك. مرحبًا بك في سودوكو!", "คุณไขปริศนาแรกสำเร็จแล้ว ยินดีต้อนรับสู่ซูโดกุ!",
    "Bạn đã giải câu đố đầu tiên. Chào mừng đến với Sudoku!", "Kamu menyelesaikan teka-teki pertamamu. Selamat datang di Sudoku!",
    "Megoldottad az első rejtvényed. Üdv a Sudokuban!", "Ai rezolvat primul tău puzzle. Bine ai venit la Sudoku!")

# first-game question and tutorial
row("Have you played Sudoku before?", "你以前玩过数独吗？", "数独をプレイしたことはありますか？", "스도쿠를 해 본 적이 있나요?",
    "Avez-vous déjà joué au Sudoku ?", "Hast du schon einmal Sudoku gespielt?", "¿Has jugado al Sudoku antes?",
    "Você já jogou Sudoku?", "Hai già giocato a Sudoku?", "Вы раньше играли в судоку?", "هل لعبت سودوكو من قبل؟",
    "คุณเคยเล่นซูโดกุมาก่อนไหม?", "Bạn đã từng chơi Sudoku chưa?", "Pernahkah kamu bermain Sudoku?",
    "Játszottál már Sudokut?", "Ai mai jucat Sudoku?")
row("Never", "从没玩过", "一度もない", "처음이에요", "Jamais", "Noch nie", "Nunca", "Nunca", "Mai", "Никогда", "أبدًا",
    "ไม่เคย", "Chưa bao giờ", "Belum pernah", "Még soha", "Niciodată")
row("Sometimes", "玩过几次", "ときどき", "가끔 해요", "Parfois", "Manchmal", "A veces", "Às vezes", "A volte", "Иногда",
    "أحيانًا", "บางครั้ง", "Thỉnh thoảng", "Kadang-kadang", "Néha", "Uneori")
row("Often", "经常玩", "よくやる", "자주 해요", "Souvent", "Oft", "A menudo", "Com frequência", "Spesso", "Часто", "كثيرًا",
    "บ่อย", "Thường xuyên", "Sering", "Gyakran", "Des")
row("Click to select an empty cell first.", "先点击选择一个空格。", "まず空いているマスをタップして選びましょう。",
    "먼저 빈칸을 눌러 선택하세요.", "Touchez d'abord une case vide pour la choisir.", "Tippe zuerst auf ein leeres Feld.",
    "Primero toca una casilla vacía para elegirla.", "Primeiro toque em uma casa vazia para escolhê-la.",
    "Per prima cosa tocca una casella vuota.", "Сначала нажмите на пустую клетку.", "اضغط أولًا لاختيار خانة فارغة.",
    "แตะเพื่อเลือกช่องว่างก่อน", "Trước tiên, chạm để chọn một ô trống.", "Ketuk dulu untuk memilih sel kosong.",
    "Először koppints egy üres mezőre.", "Mai întâi atinge o căsuță goală.")
row("Well done! Try it yourself now!", "做得好！现在自己试试吧！", "よくできました！次は自分でやってみましょう！",
    "잘했어요! 이제 직접 해 보세요!", "Bravo ! À vous de jouer !", "Gut gemacht! Jetzt bist du dran!",
    "¡Bien hecho! ¡Ahora inténtalo tú!", "Muito bem! Agora tente sozinho!", "Ben fatto! Ora prova da solo!",
    "Отлично! Теперь попробуйте сами!", "أحسنت! جرّب بنفسك الآن!", "เยี่ยมมาก! ลองเล่นเองเลย!",
    "Làm tốt lắm! Giờ hãy tự thử nhé!", "Bagus! Sekarang coba sendiri!", "Szép munka! Most próbáld meg egyedül!",
    "Bravo! Acum încearcă singur!")
row("row", "行", "行", "가로줄", "une ligne", "einer Zeile", "una fila", "uma linha", "una riga", "строке", "الصف", "แถว", "hàng", "baris", "sorban",
    "un rând")
row("column", "列", "列", "세로줄", "une colonne", "einer Spalte", "una columna", "uma coluna", "una colonna", "столбце", "العمود", "คอลัมน์", "cột",
    "kolom", "oszlopban", "o coloană")
row("3*3 block", "3×3宫格", "3×3のブロック", "3×3 블록", "un bloc 3×3", "einem 3×3-Block", "un bloque de 3×3", "um bloco 3×3",
    "un blocco 3×3", "блоке 3×3", "المربع 3×3", "บล็อก 3×3", "khối 3×3", "blok 3×3", "3×3-as blokkban", "un bloc de 3×3")
row("All numbers in a {0} should be unique.", "同一{0}中的数字不能重复。", "同じ{0}の数字はすべて異なります。",
    "같은 {0}의 숫자는 모두 달라야 해요.", "Tous les chiffres dans {0} doivent être différents.",
    "Alle Zahlen in {0} müssen verschieden sein.", "Todos los números en {0} deben ser distintos.",
    "Todos os números em {0} devem ser diferentes.", "Tutti i numeri in {0} devono essere diversi.",
    "Все цифры в {0} должны быть разными.", "يجب أن تكون كل الأرقام في {0} مختلفة.",
    "ตัวเลขทั้งหมดใน{0}ต้องไม่ซ้ำกัน", "Mọi số trong một {0} phải khác nhau.", "Semua angka dalam satu {0} harus berbeda.",
    "Egy {0} minden számnak különbözőnek kell lennie.", "Toate cifrele de pe {0} trebuie să fie diferite.")
row("So place {0} into the cell.", "所以在这格填入{0}。", "なので、このマスに{0}を入れましょう。", "그러니 이 칸에 {0}을 넣으세요.",
    "Placez donc {0} dans la case.", "Setze also {0} in das Feld.", "Así que coloca {0} en la casilla.",
    "Então coloque {0} na casa.", "Quindi metti {0} nella casella.", "Поэтому поставьте {0} в эту клетку.",
    "لذا ضع {0} في الخانة.", "ดังนั้นใส่ {0} ลงในช่องนี้", "Vậy hãy điền {0} vào ô này.", "Jadi isi sel ini dengan {0}.",
    "Írd tehát a {0}-t a mezőbe.", "Deci pune {0} în căsuță.")
# garden gift box
row("Claim", "领取", "受け取る", "받기", "Récupérer", "Abholen", "Reclamar", "Resgatar", "Riscuoti", "Забрать", "استلام",
    "รับ", "Nhận", "Klaim", "Átvétel", "Revendică")
row("Gift box", "礼盒", "ギフトボックス", "선물 상자", "Coffret cadeau", "Geschenkbox", "Caja de regalo", "Caixa de presente",
    "Scatola regalo", "Подарок", "صندوق الهدايا", "กล่องของขวัญ", "Hộp quà", "Kotak hadiah", "Ajándékdoboz", "Cutie cadou")
row("x3", *["×3"] * 15)
# garden scene: bars, shelf map, completion banner and pop-ups
row("Garden", "花园", "ガーデン", "정원", "Jardin", "Garten", "Jardín", "Jardim", "Giardino", "Сад", "الحديقة", "สวน",
    "Khu vườn", "Taman", "Kert", "Grădină")
row("Play {0} more game(s) to unlock the garden", "再玩 {0} 局即可解锁花园", "あと {0} ゲームでガーデンが解放されます",
    "{0}게임 더 하면 정원이 열립니다", "Jouez encore {0} partie(s) pour débloquer le jardin",
    "Spiele noch {0} Partie(n), um den Garten freizuschalten", "Juega {0} partida(s) más para desbloquear el jardín",
    "Jogue mais {0} partida(s) para desbloquear o jardim", "Gioca ancora {0} partita/e per sbloccare il giardino",
    "Сыграйте ещё {0} игр(ы), чтобы открыть сад", "العب {0} مباراة أخرى لفتح الحديقة", "เล่นอีก {0} เกมเพื่อปลดล็อกสวน",
    "Chơi thêm {0} ván để mở khóa khu vườn", "Mainkan {0} permainan lagi untuk membuka taman",
    "Játssz még {0} játékot a kert feloldásához", "Mai joacă {0} joc(uri) pentru a debloca grădina")
row("Need Sunshine", "阳光不足", "日差しが足りません", "햇살이 부족해요", "Soleil insuffisant", "Zu wenig Sonnenschein",
    "Falta sol", "Falta sol", "Serve più sole", "Не хватает солнца", "تحتاج إلى أشعة الشمس", "แสงแดดไม่พอ", "Thiếu nắng",
    "Butuh sinar matahari", "Kevés a napfény", "Lipsește soarele")
row("Not enough sunshine. Win games to earn more!", "阳光不够。赢得游戏来获得更多吧！", "日差しが足りません。ゲームに勝って集めましょう！",
    "햇살이 부족해요. 게임에서 이겨 더 모으세요!", "Pas assez de soleil. Gagnez des parties pour en obtenir plus !",
    "Nicht genug Sonnenschein. Gewinne Partien, um mehr zu bekommen!", "No tienes suficiente sol. ¡Gana partidas para conseguir más!",
    "Sol insuficiente. Vença partidas para ganhar mais!", "Sole insufficiente. Vinci partite per ottenerne di più!",
    "Недостаточно солнца. Побеждайте в играх, чтобы получить больше!", "لا تكفي أشعة الشمس. اربح مباريات لتحصل على المزيد!",
    "แสงแดดไม่พอ ชนะเกมเพื่อรับเพิ่ม!", "Không đủ nắng. Thắng ván chơi để nhận thêm!",
    "Sinar matahari tidak cukup. Menangkan permainan untuk mendapat lebih banyak!",
    "Nincs elég napfény. Nyerj játékokat, hogy többet kapj!", "Nu ai destul soare. Câștigă jocuri ca să primești mai mult!")
row("New Garden", "新花园", "新しいガーデン", "새 정원", "Nouveau jardin", "Neuer Garten", "Nuevo jardín", "Novo jardim",
    "Nuovo giardino", "Новый сад", "حديقة جديدة", "สวนใหม่", "Khu vườn mới", "Taman baru", "Új kert", "Grădină nouă")
row("Download this garden to decorate it.", "下载这个花园来装扮它。", "このガーデンをダウンロードして飾りましょう。",
    "이 정원을 다운로드해 꾸며 보세요.", "Téléchargez ce jardin pour le décorer.", "Lade diesen Garten herunter, um ihn zu gestalten.",
    "Descarga este jardín para decorarlo.", "Baixe este jardim para decorá-lo.", "Scarica questo giardino per decorarlo.",
    "Скачайте этот сад, чтобы украсить его.", "نزّل هذه الحديقة لتزيينها.", "ดาวน์โหลดสวนนี้เพื่อตกแต่ง",
    "Tải khu vườn này về để trang trí.", "Unduh taman ini untuk menghiasnya.", "Töltsd le ezt a kertet, hogy feldíszíthesd.",
    "Descarcă această grădină ca s-o decorezi.")
row("Tips", "提示", "ヒント", "안내", "Astuce", "Hinweis", "Consejo", "Dica", "Suggerimento", "Подсказка", "تلميح", "คำแนะนำ",
    "Mẹo", "Tips", "Tipp", "Sfat")
row("Unlock all the flowers in the previous garden, to enter the next garden.", "解锁上一个花园的所有花朵，才能进入下一个花园。",
    "前のガーデンの花をすべて解放すると、次のガーデンに入れます。", "이전 정원의 꽃을 모두 열어야 다음 정원에 들어갈 수 있어요.",
    "Débloquez toutes les fleurs du jardin précédent pour entrer dans le suivant.",
    "Schalte alle Blumen im vorigen Garten frei, um den nächsten Garten zu betreten.",
    "Desbloquea todas las flores del jardín anterior para entrar en el siguiente.",
    "Desbloqueie todas as flores do jardim anterior para entrar no próximo.",
    "Sblocca tutti i fiori del giardino precedente per entrare nel successivo.",
    "Откройте все цветы в предыдущем саду, чтобы войти в следующий.", "افتح كل الزهور في الحديقة السابقة لتدخل الحديقة التالية.",
    "ปลดล็อกดอกไม้ทั้งหมดในสวนก่อนหน้าเพื่อเข้าสวนถัดไป", "Mở khóa tất cả hoa ở khu vườn trước để vào khu vườn tiếp theo.",
    "Buka semua bunga di taman sebelumnya untuk masuk ke taman berikutnya.",
    "Nyisd meg az előző kert összes virágát, hogy beléphess a következőbe.",
    "Deblochează toate florile din grădina anterioară ca să intri în următoarea.")
row("Garden Map", "花园地图", "ガーデンマップ", "정원 지도", "Carte des jardins", "Gartenkarte", "Mapa de jardines",
    "Mapa dos jardins", "Mappa dei giardini", "Карта садов", "خريطة الحدائق", "แผนที่สวน", "Bản đồ khu vườn", "Peta taman",
    "Kerttérkép", "Harta grădinilor")
row("More gardens are coming soon", "更多花园即将到来", "新しいガーデンを準備中です", "더 많은 정원이 곧 찾아와요",
    "D'autres jardins arrivent bientôt", "Weitere Gärten folgen bald", "Pronto llegarán más jardines", "Mais jardins em breve",
    "Altri giardini in arrivo", "Скоро появятся новые сады", "المزيد من الحدائق قريبًا", "สวนใหม่กำลังจะมาเร็วๆ นี้",
    "Sắp có thêm khu vườn mới", "Taman lain segera hadir", "Hamarosan újabb kertek jönnek", "Curând vin și alte grădini")
row("Download failed. Tap to retry.", "下载失败，点击重试。", "ダウンロードに失敗しました。タップして再試行。",
    "다운로드 실패. 탭하여 다시 시도하세요.", "Échec du téléchargement. Touchez pour réessayer.",
    "Download fehlgeschlagen. Tippe zum Wiederholen.", "Error en la descarga. Toca para reintentar.",
    "Falha no download. Toque para tentar de novo.", "Download non riuscito. Tocca per riprovare.",
    "Не удалось скачать. Нажмите, чтобы повторить.", "فشل التنزيل. انقر لإعادة المحاولة.", "ดาวน์โหลดไม่สำเร็จ แตะเพื่อลองใหม่",
    "Tải xuống thất bại. Chạm để thử lại.", "Unduhan gagal. Ketuk untuk mencoba lagi.",
    "A letöltés nem sikerült. Koppints az újrapróbáláshoz.", "Descărcarea a eșuat. Atinge pentru a reîncerca.")
row("Garden Complete!", "花园完成！", "ガーデン完成！", "정원 완성!", "Jardin terminé !", "Garten vollendet!",
    "¡Jardín completado!", "Jardim concluído!", "Giardino completato!", "Сад готов!", "اكتملت الحديقة!", "สวนเสร็จสมบูรณ์!",
    "Hoàn thành khu vườn!", "Taman selesai!", "Kész a kert!", "Grădină completă!")
row("Every flower of this garden is in bloom.", "这个花园的每一朵花都已绽放。", "このガーデンの花がすべて咲きました。",
    "이 정원의 모든 꽃이 피었어요.", "Toutes les fleurs de ce jardin sont en fleur.", "Jede Blume dieses Gartens blüht.",
    "Todas las flores de este jardín han florecido.", "Todas as flores deste jardim estão floridas.",
    "Tutti i fiori di questo giardino sono sbocciati.", "Все цветы этого сада распустились.", "كل زهور هذه الحديقة متفتحة.",
    "ดอกไม้ทุกดอกในสวนนี้บานแล้ว", "Mọi bông hoa trong khu vườn này đều đã nở.", "Semua bunga di taman ini telah mekar.",
    "A kert minden virága kinyílt.", "Toate florile acestei grădini au înflorit.")
row("Garden complete! Open the next one.", "花园已完成！打开下一个吧。", "ガーデン完成！次のガーデンを開きましょう。",
    "정원 완성! 다음 정원을 열어 보세요.", "Jardin terminé ! Ouvrez le suivant.", "Garten fertig! Öffne den nächsten.",
    "¡Jardín completado! Abre el siguiente.", "Jardim concluído! Abra o próximo.", "Giardino completato! Apri il prossimo.",
    "Сад готов! Откройте следующий.", "اكتملت الحديقة! افتح الحديقة التالية.", "สวนเสร็จแล้ว! เปิดสวนถัดไปเลย",
    "Hoàn thành khu vườn! Mở khu vườn tiếp theo.", "Taman selesai! Buka taman berikutnya.",
    "Kész a kert! Nyisd meg a következőt.", "Grădină completă! Deschide-o pe următoarea.")
# daily challenge
_DAILY_MONTHS = [
    # English full, abbreviated; then full and abbreviated in zh, ja, ko, fr, de, es, pt, it, ru, ar, th, vi, id, hu, ro
    ("January", "Jan"), ("February", "Feb"), ("March", "Mar"), ("April", "Apr"), ("May", None), ("June", "Jun"),
    ("July", "Jul"), ("August", "Aug"), ("September", "Sept"), ("October", "Oct"), ("November", "Nov"), ("December", "Dec"),
]
_DAILY_FULL = {
    "zh-CN": ["%d月" % m for m in range(1, 13)],
    "ja": ["%d月" % m for m in range(1, 13)],
    "ko": ["%d월" % m for m in range(1, 13)],
    "fr": "janvier février mars avril mai juin juillet août septembre octobre novembre décembre".split(),
    "de": "Januar Februar März April Mai Juni Juli August September Oktober November Dezember".split(),
    "es": "enero febrero marzo abril mayo junio julio agosto septiembre octubre noviembre diciembre".split(),
    "pt": "janeiro fevereiro março abril maio junho julho agosto setembro outubro novembro dezembro".split(),
    "it": "gennaio febbraio marzo aprile maggio giugno luglio agosto settembre ottobre novembre dicembre".split(),
    "ru": "Январь Февраль Март Апрель Май Июнь Июль Август Сентябрь Октябрь Ноябрь Декабрь".split(),
    "ar": "يناير فبراير مارس أبريل مايو يونيو يوليو أغسطس سبتمبر أكتوبر نوفمبر ديسمبر".split(),
    "th": "มกราคม กุมภาพันธ์ มีนาคม เมษายน พฤษภาคม มิถุนายน กรกฎาคม สิงหาคม กันยายน ตุลาคม พฤศจิกายน ธันวาคม".split(),
    "vi": ["Tháng %d" % m for m in range(1, 13)],
    "id": "Januari Februari Maret April Mei Juni Juli Agustus September Oktober November Desember".split(),
    "hu": "január február március április május június július augusztus szeptember október november december".split(),
    "ro": "ianuarie februarie martie aprilie mai iunie iulie august septembrie octombrie noiembrie decembrie".split(),
}
_DAILY_ABBR = {
    "zh-CN": _DAILY_FULL["zh-CN"], "ja": _DAILY_FULL["ja"], "ko": _DAILY_FULL["ko"],
    "fr": "janv. févr. mars avr. mai juin juil. août sept. oct. nov. déc.".split(),
    "de": "Jan. Feb. März Apr. Mai Juni Juli Aug. Sept. Okt. Nov. Dez.".split(),
    "es": "ene feb mar abr may jun jul ago sept oct nov dic".split(),
    "pt": "jan fev mar abr mai jun jul ago set out nov dez".split(),
    "it": "gen feb mar apr mag giu lug ago set ott nov dic".split(),
    "ru": "янв. февр. март апр. май июнь июль авг. сент. окт. нояб. дек.".split(),
    "ar": _DAILY_FULL["ar"],
    "th": "ม.ค. ก.พ. มี.ค. เม.ย. พ.ค. มิ.ย. ก.ค. ส.ค. ก.ย. ต.ค. พ.ย. ธ.ค.".split(),
    "vi": ["Th%d" % m for m in range(1, 13)],
    "id": "Jan Feb Mar Apr Mei Jun Jul Agu Sep Okt Nov Des".split(),
    "hu": "jan. febr. márc. ápr. máj. jún. júl. aug. szept. okt. nov. dec.".split(),
    "ro": "ian. feb. mar. apr. mai iun. iul. aug. sept. oct. nov. dec.".split(),
}
for _i, (_full, _abbr) in enumerate(_DAILY_MONTHS):
    row(_full, *[_DAILY_FULL[c][_i] for c in CODES])
    if _abbr:
        row(_abbr, *[_DAILY_ABBR[c][_i] for c in CODES])
_DAILY_WEEK = {
    "zh-CN": "日 一 二 三 四 五 六", "ja": "日 月 火 水 木 金 土", "ko": "일 월 화 수 목 금 토",
    "fr": "dim. lun. mar. mer. jeu. ven. sam.", "de": "So Mo Di Mi Do Fr Sa", "es": "dom lun mar mié jue vie sáb",
    "pt": "dom seg ter qua qui sex sáb", "it": "dom lun mar mer gio ven sab", "ru": "Вс Пн Вт Ср Чт Пт Сб",
    "ar": "أحد اثنين ثلاثاء أربعاء خميس جمعة سبت", "th": "อา จ อ พ พฤ ศ ส", "vi": "CN T2 T3 T4 T5 T6 T7",
    "id": "Min Sen Sel Rab Kam Jum Sab", "hu": "V H K Sze Cs P Szo", "ro": "dum lun mar mie joi vin sâm",
}
for _i, _day in enumerate(["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"]):
    row(_day, *[_DAILY_WEEK[c].split()[_i] for c in CODES])
# month and year ({0} the month's name, {1} the year)
row("{0} {1}", "{1}年{0}", "{1}年{0}", "{1}년 {0}", "{0} {1}", "{0} {1}", "{0} de {1}", "{0} de {1}", "{0} {1}",
    "{0} {1}", "{0} {1}", "{0} {1}", "{0} {1}", "{0} {1}", "{1}. {0}", "{0} {1}")
# month and day without a line break ({0} the short month, {1} the day)
row("{0}\u00a0{1}", "{0}{1}日", "{0}{1}日", "{0} {1}일", "{1}\u00a0{0}", "{1}.\u00a0{0}", "{1}\u00a0{0}", "{1}\u00a0{0}",
    "{1}\u00a0{0}", "{1}\u00a0{0}", "{1}\u00a0{0}", "{1}\u00a0{0}", "{1}\u00a0{0}", "{1}\u00a0{0}", "{0}\u00a0{1}.", "{1}\u00a0{0}")
row("Play Now", "开始", "プレイ", "플레이", "Jouer", "Spielen", "Jugar", "Jogar", "Gioca",
    "Играть", "العب الآن", "เล่นเลย", "Chơi ngay", "Main", "Játék", "Joacă")
row("Completed", "已完成", "クリア済み", "완료", "Terminé", "Geschafft", "Completado", "Concluído", "Completato",
    "Пройдено", "مكتمل", "สำเร็จ", "Xong", "Selesai", "Kész", "Gata")
row("Trophy Room", "奖杯室", "トロフィールーム", "트로피 룸", "Salle des trophées", "Pokalzimmer", "Sala de trofeos",
    "Sala de troféus", "Sala dei trofei", "Зал трофеев", "غرفة الكؤوس", "ห้องถ้วยรางวัล", "Phòng cúp", "Ruang Trofi",
    "Trófeaterem", "Camera trofeelor")
row("This day's puzzle is in progress", "这一天的谜题正在进行中", "この日のパズルはプレイ中です", "이 날의 퍼즐을 진행 중입니다",
    "La grille de ce jour est en cours", "Das Rätsel dieses Tages läuft noch", "El sudoku de este día está en curso",
    "O jogo deste dia está em andamento", "Il sudoku di questo giorno è in corso", "Головоломка этого дня не закончена",
    "لغز هذا اليوم قيد اللعب", "ปริศนาของวันนี้ยังเล่นไม่จบ", "Câu đố của ngày này đang chơi dở",
    "Teka-teki hari ini sedang berlangsung", "Ennek a napnak a rejtvénye folyamatban van", "Puzzle-ul acestei zile este în desfășurare")
row("Resume", "继续", "再開", "이어하기", "Reprendre", "Fortsetzen", "Continuar", "Continuar", "Riprendi", "Продолжить",
    "استئناف", "เล่นต่อ", "Tiếp tục", "Lanjutkan", "Folytatás", "Continuă")
row("Auto Notes", "自动笔记", "自動メモ", "자동 메모", "Notes auto", "Auto-Notizen", "Notas automáticas", "Notas automáticas",
    "Note automatiche", "Автозаметки", "ملاحظات تلقائية", "โน้ตอัตโนมัติ", "Ghi chú tự động", "Catatan otomatis",
    "Automatikus jegyzetek", "Notițe automate")
row("Collect", "领取", "受け取る", "받기", "Récupérer", "Einsammeln", "Recoger", "Coletar", "Raccogli", "Забрать",
    "استلام", "รับ", "Nhận", "Ambil", "Begyűjtés", "Colectează")
row("Collect x3", "领取 ×3", "3倍受け取る", "3배 받기", "Récupérer ×3", "×3 einsammeln", "Recoger ×3", "Coletar ×3",
    "Raccogli ×3", "Забрать ×3", "استلام ×3", "รับ ×3", "Nhận ×3", "Ambil ×3", "Begyűjtés ×3", "Colectează ×3")
row("No video is available right now. Please try again later.", "暂时没有可播放的视频，请稍后再试。",
    "現在再生できる動画がありません。しばらくしてからお試しください。", "지금은 볼 수 있는 동영상이 없습니다. 잠시 후 다시 시도해 주세요.",
    "Aucune vidéo n'est disponible pour le moment. Réessayez plus tard.", "Gerade ist kein Video verfügbar. Bitte später erneut versuchen.",
    "No hay ningún vídeo disponible ahora. Inténtalo más tarde.", "Nenhum vídeo disponível agora. Tente novamente mais tarde.",
    "Nessun video disponibile al momento. Riprova più tardi.", "Сейчас нет доступного видео. Попробуйте позже.",
    "لا يتوفر فيديو الآن. يُرجى المحاولة لاحقاً.", "ขณะนี้ไม่มีวิดีโอ โปรดลองอีกครั้งภายหลัง",
    "Hiện không có video nào. Vui lòng thử lại sau.", "Tidak ada video saat ini. Coba lagi nanti.",
    "Most nincs elérhető videó. Próbáld újra később.", "Nu este niciun videoclip disponibil acum. Încearcă mai târziu.")
# the day's wins on the result page
row("Today's wins", "今日胜局", "今日の勝利数", "오늘의 승리", "Victoires du jour", "Heutige Siege", "Victorias de hoy",
    "Vitórias de hoje", "Vittorie di oggi", "Победы за сегодня", "انتصارات اليوم", "ชนะวันนี้", "Thắng hôm nay",
    "Kemenangan hari ini", "Mai győzelmek", "Victoriile de azi")
# store
row("Store", "商店", "ショップ", "상점", "Boutique", "Shop", "Tienda", "Loja", "Negozio", "Магазин",
    "المتجر", "ร้านค้า", "Cửa hàng", "Toko", "Bolt", "Magazin")
row("Free coins", "免费金币", "無料コイン", "무료 코인", "Pièces gratuites", "Gratis-Münzen", "Monedas gratis", "Moedas grátis",
    "Monete gratis", "Бесплатные монеты", "عملات مجانية", "เหรียญฟรี", "Xu miễn phí", "Koin gratis", "Ingyenes érmék",
    "Monede gratuite")
row("Free", "免费", "無料", "무료", "Gratuit", "Gratis", "Gratis", "Grátis", "Gratis", "Бесплатно",
    "مجاناً", "ฟรี", "Miễn phí", "Gratis", "Ingyen", "Gratuit")
row("The store is not ready. Try again later.", "商店尚未就绪，请稍后再试。", "ショップの準備ができていません。後でもう一度お試しください。",
    "상점이 아직 준비되지 않았습니다. 잠시 후 다시 시도해 주세요.", "La boutique n'est pas prête. Réessayez plus tard.",
    "Der Shop ist noch nicht bereit. Bitte später erneut versuchen.", "La tienda no está lista. Inténtalo más tarde.",
    "A loja não está pronta. Tente novamente mais tarde.", "Il negozio non è pronto. Riprova più tardi.",
    "Магазин ещё не готов. Попробуйте позже.", "المتجر غير جاهز. يُرجى المحاولة لاحقاً.", "ร้านค้ายังไม่พร้อม โปรดลองอีกครั้งภายหลัง",
    "Cửa hàng chưa sẵn sàng. Vui lòng thử lại sau.", "Toko belum siap. Coba lagi nanti.",
    "A bolt még nem áll készen. Próbáld újra később.", "Magazinul nu este pregătit. Încearcă mai târziu.")
row("The purchase was not completed.", "购买未完成。", "購入は完了しませんでした。", "구매가 완료되지 않았습니다.",
    "L'achat n'a pas abouti.", "Der Kauf wurde nicht abgeschlossen.", "La compra no se completó.", "A compra não foi concluída.",
    "L'acquisto non è stato completato.", "Покупка не завершена.", "لم تكتمل عملية الشراء.", "การซื้อไม่สำเร็จ",
    "Giao dịch mua chưa hoàn tất.", "Pembelian tidak selesai.", "A vásárlás nem fejeződött be.", "Achiziția nu a fost finalizată.")
row("VIP", "VIP", "VIP", "VIP", "VIP", "VIP", "VIP", "VIP", "VIP", "VIP", "VIP", "VIP", "VIP", "VIP", "VIP", "VIP")
row("Get VIP", "成为VIP", "VIPになる", "VIP 가입", "Devenir VIP", "VIP werden", "Hazte VIP", "Seja VIP", "Diventa VIP",
    "Стать VIP", "احصل على VIP", "สมัคร VIP", "Nâng cấp VIP", "Jadi VIP", "Legyél VIP", "Devino VIP")
row("Subscribe", "订阅", "登録する", "구독하기", "S'abonner", "Abonnieren", "Suscribirse", "Assinar", "Abbonati",
    "Подписаться", "اشترك", "สมัครสมาชิก", "Đăng ký", "Berlangganan", "Előfizetés", "Abonează-te")
row("Weekly", "每周", "週間", "주간", "Hebdomadaire", "Wöchentlich", "Semanal", "Semanal", "Settimanale", "Неделя",
    "أسبوعي", "รายสัปดาห์", "Hàng tuần", "Mingguan", "Heti", "Săptămânal")
row("Monthly", "每月", "月間", "월간", "Mensuel", "Monatlich", "Mensual", "Mensal", "Mensile", "Месяц",
    "شهري", "รายเดือน", "Hàng tháng", "Bulanan", "Havi", "Lunar")
row("Yearly", "每年", "年間", "연간", "Annuel", "Jährlich", "Anual", "Anual", "Annuale", "Год",
    "سنوي", "รายปี", "Hàng năm", "Tahunan", "Éves", "Anual")
row("Free {0}", "免费{0}", "{0}無料", "무료 {0}", "{0} gratuits", "{0} gratis", "{0} gratis", "{0} grátis", "{0} gratis",
    "{0} бесплатно", "{0} مجاناً", "{0}ฟรี", "{0} miễn phí", "{0} gratis", "Ingyenes {0}", "{0} gratuit")
row("weekly", "每周", "週間", "주간", "hebdomadaire", "wöchentlich", "semanal", "semanal", "settimanale", "еженедельную",
    "الأسبوعي", "รายสัปดาห์", "hàng tuần", "mingguan", "heti", "săptămânal")
row("monthly", "每月", "月間", "월간", "mensuel", "monatlich", "mensual", "mensal", "mensile", "ежемесячную",
    "الشهري", "รายเดือน", "hàng tháng", "bulanan", "havi", "lunar")
row("yearly", "每年", "年間", "연간", "annuel", "jährlich", "anual", "anual", "annuale", "ежегодную",
    "السنوي", "รายปี", "hàng năm", "tahunan", "éves", "anual")
row("week", "周", "週", "주", "semaine", "Woche", "semana", "semana", "settimana", "неделю", "أسبوع", "สัปดาห์",
    "tuần", "minggu", "hét", "săptămână")
row("month", "月", "月", "월", "mois", "Monat", "mes", "mês", "mese", "месяц", "شهر", "เดือน", "tháng", "bulan",
    "hónap", "lună")
row("year", "年", "年", "년", "an", "Jahr", "año", "ano", "anno", "год", "سنة", "ปี", "năm", "tahun", "év", "an")
row("3-day", "3天", "3日間", "3일", "3 jours", "3 Tage", "3 días", "3 dias", "3 giorni", "3-дневного", "3 أيام",
    "3 วัน", "3 ngày", "3 hari", "3 napos", "3 zile")
row("{0} VIP Membership offers {1} subscription for {2} after {3} free trail,",
    "{0}VIP会员提供{1}订阅，{3}免费试用后价格为{2}，",
    "{0}VIPメンバーシップは、{3}の無料体験後、{1}プランを{2}で提供します。",
    "{0} VIP 멤버십은 {3} 무료 체험 후 {1} 구독을 {2}에 제공합니다.",
    "L'abonnement VIP {0} propose un abonnement {1} à {2} après {3} d'essai gratuit,",
    "Die VIP-Mitgliedschaft ({0}) bietet ein Abo ({1}) für {2} nach einer {3} langen Gratis-Testphase,",
    "La membresía VIP {0} ofrece una suscripción {1} por {2} tras {3} de prueba gratis,",
    "A assinatura VIP {0} oferece um plano {1} por {2} após {3} de teste grátis,",
    "L'abbonamento VIP {0} offre un piano {1} a {2} dopo {3} di prova gratuita,",
    "{0} VIP-подписка предлагает {1} подписку за {2} после {3} бесплатного периода,",
    "تقدم عضوية VIP {0} اشتراكاً {1} مقابل {2} بعد تجربة مجانية لمدة {3}،",
    "สมาชิก VIP แบบ{0} มีการสมัครสมาชิก{1}ในราคา {2} หลังทดลองใช้ฟรี {3}",
    "Gói VIP {0} cung cấp đăng ký {1} với giá {2} sau {3} dùng thử miễn phí,",
    "Keanggotaan VIP {0} menawarkan langganan {1} seharga {2} setelah uji coba gratis {3},",
    "A {0} VIP-tagság {1} előfizetést kínál {2} áron {3} ingyenes próbaidő után,",
    "Abonamentul VIP {0} oferă un abonament {1} la {2} după {3} de probă gratuită,")
row("you can cancel the subscription before the free trail converts to the paid subscription, or you will be automatically renewed and charged every {0}.",
    "您可以在免费试用转为付费订阅前取消订阅，否则将自动续订并每{0}扣费。",
    "無料体験が有料プランに切り替わる前に解約できます。解約しない場合は自動更新され、{0}ごとに請求されます。",
    "무료 체험이 유료 구독으로 전환되기 전에 구독을 취소할 수 있으며, 취소하지 않으면 자동으로 갱신되어 매{0} 요금이 청구됩니다.",
    "vous pouvez résilier avant la fin de l'essai gratuit ; sinon l'abonnement est renouvelé et facturé automatiquement chaque {0}.",
    "du kannst vor dem Ende der Testphase kündigen, sonst wird das Abo automatisch verlängert und pro {0} berechnet.",
    "puedes cancelar antes de que termine la prueba gratis; si no, se renovará y cobrará automáticamente cada {0}.",
    "você pode cancelar antes do fim do teste grátis; caso contrário, a assinatura será renovada e cobrada automaticamente a cada {0}.",
    "puoi annullare prima della fine della prova gratuita, altrimenti il piano si rinnova e viene addebitato automaticamente ogni {0}.",
    "вы можете отменить подписку до окончания бесплатного периода, иначе она продлится автоматически с оплатой каждую {0}.",
    "يمكنك إلغاء الاشتراك قبل تحول التجربة المجانية إلى اشتراك مدفوع، وإلا فسيُجدد تلقائياً ويُحصّل المبلغ كل {0}.",
    "คุณยกเลิกได้ก่อนสิ้นสุดการทดลองใช้ฟรี มิฉะนั้นจะต่ออายุและเรียกเก็บเงินอัตโนมัติทุก{0}",
    "bạn có thể hủy trước khi thời gian dùng thử kết thúc, nếu không gói sẽ tự động gia hạn và tính phí mỗi {0}.",
    "Anda dapat membatalkan sebelum uji coba gratis berakhir, jika tidak langganan diperpanjang dan ditagih otomatis setiap {0}.",
    "a próbaidő vége előtt lemondhatod, különben az előfizetés automatikusan megújul, és minden {0} terhelünk.",
    "poți anula înainte de sfârșitul perioadei gratuite, altfel abonamentul se reînnoiește și se taxează automat în fiecare {0}.")
row("{0} VIP Membership offers {1} subscription for {2}, you will be automatically renewed and charged every {3}.",
    "{0}VIP会员提供{1}订阅，价格为{2}，将自动续订并每{3}扣费。",
    "{0}VIPメンバーシップは{1}プランを{2}で提供します。自動更新され、{3}ごとに請求されます。",
    "{0} VIP 멤버십은 {1} 구독을 {2}에 제공하며, 자동으로 갱신되어 매{3} 요금이 청구됩니다.",
    "L'abonnement VIP {0} propose un abonnement {1} à {2}, renouvelé et facturé automatiquement chaque {3}.",
    "Die VIP-Mitgliedschaft ({0}) bietet ein Abo ({1}) für {2}; es verlängert sich automatisch und wird pro {3} berechnet.",
    "La membresía VIP {0} ofrece una suscripción {1} por {2}, que se renueva y cobra automáticamente cada {3}.",
    "A assinatura VIP {0} oferece um plano {1} por {2}, renovado e cobrado automaticamente a cada {3}.",
    "L'abbonamento VIP {0} offre un piano {1} a {2}, rinnovato e addebitato automaticamente ogni {3}.",
    "{0} VIP-подписка предлагает {1} подписку за {2}; она продлевается автоматически с оплатой каждый {3}.",
    "تقدم عضوية VIP {0} اشتراكاً {1} مقابل {2}، ويُجدد تلقائياً ويُحصّل المبلغ كل {3}.",
    "สมาชิก VIP แบบ{0} มีการสมัครสมาชิก{1}ในราคา {2} และจะต่ออายุและเรียกเก็บเงินอัตโนมัติทุก{3}",
    "Gói VIP {0} cung cấp đăng ký {1} với giá {2}, tự động gia hạn và tính phí mỗi {3}.",
    "Keanggotaan VIP {0} menawarkan langganan {1} seharga {2}, diperpanjang dan ditagih otomatis setiap {3}.",
    "A {0} VIP-tagság {1} előfizetést kínál {2} áron, amely automatikusan megújul, és minden {3} terhelünk.",
    "Abonamentul VIP {0} oferă un abonament {1} la {2}, reînnoit și taxat automat în fiecare {3}.")
row("The prices are shown in US dollars, and actual charges may be converted to your local currency depending on the country/region of residence.",
    "价格以美元显示，实际扣费可能会根据您所在的国家/地区换算为当地货币。",
    "価格は米ドルで表示されています。実際の請求額はお住まいの国や地域に応じて現地通貨に換算される場合があります。",
    "가격은 미국 달러로 표시되며, 실제 청구 금액은 거주 국가/지역에 따라 현지 통화로 환산될 수 있습니다.",
    "Les prix sont indiqués en dollars américains ; le montant facturé peut être converti dans votre devise selon votre pays ou région.",
    "Die Preise sind in US-Dollar angegeben; der tatsächliche Betrag kann je nach Land/Region in deine Landeswährung umgerechnet werden.",
    "Los precios se muestran en dólares estadounidenses y el cargo real puede convertirse a tu moneda local según tu país o región.",
    "Os preços são exibidos em dólares americanos, e a cobrança pode ser convertida para sua moeda local conforme o país ou região.",
    "I prezzi sono in dollari USA e l'addebito effettivo può essere convertito nella valuta locale in base al paese o regione.",
    "Цены указаны в долларах США; фактическая сумма может быть пересчитана в местную валюту в зависимости от страны или региона.",
    "الأسعار معروضة بالدولار الأمريكي، وقد تُحوَّل الرسوم الفعلية إلى عملتك المحلية حسب بلد أو منطقة إقامتك.",
    "ราคาแสดงเป็นดอลลาร์สหรัฐ และยอดที่เรียกเก็บจริงอาจแปลงเป็นสกุลเงินท้องถิ่นตามประเทศ/ภูมิภาคที่คุณอาศัยอยู่",
    "Giá được hiển thị bằng đô la Mỹ, số tiền thực tế có thể được quy đổi sang nội tệ tùy theo quốc gia/khu vực cư trú.",
    "Harga ditampilkan dalam dolar AS, dan tagihan sebenarnya dapat dikonversi ke mata uang lokal sesuai negara/wilayah Anda.",
    "Az árak USA-dollárban szerepelnek; a tényleges terhelés a lakóhelyed országától/régiójától függően helyi pénznemre váltható.",
    "Prețurile sunt afișate în dolari americani, iar suma reală poate fi convertită în moneda locală în funcție de țara/regiunea ta.")
row("You can cancel your subscriptions at anytime from your account Settings in Google Play on Android or the App Store on iOS.",
    "您可以随时在 Android 的 Google Play 或 iOS 的 App Store 账户设置中取消订阅。",
    "サブスクリプションは、Android では Google Play、iOS では App Store のアカウント設定からいつでも解約できます。",
    "구독은 Android의 Google Play 또는 iOS의 App Store 계정 설정에서 언제든지 취소할 수 있습니다.",
    "Vous pouvez résilier à tout moment dans les paramètres de votre compte Google Play sur Android ou App Store sur iOS.",
    "Du kannst deine Abos jederzeit in den Kontoeinstellungen von Google Play (Android) oder im App Store (iOS) kündigen.",
    "Puedes cancelar tus suscripciones en cualquier momento en los ajustes de tu cuenta de Google Play (Android) o App Store (iOS).",
    "Você pode cancelar suas assinaturas a qualquer momento nas configurações da conta do Google Play (Android) ou da App Store (iOS).",
    "Puoi annullare gli abbonamenti in qualsiasi momento dalle impostazioni dell'account Google Play su Android o App Store su iOS.",
    "Отменить подписку можно в любое время в настройках аккаунта Google Play на Android или App Store на iOS.",
    "يمكنك إلغاء اشتراكاتك في أي وقت من إعدادات حسابك في Google Play على Android أو App Store على iOS.",
    "คุณยกเลิกการสมัครสมาชิกได้ทุกเมื่อในการตั้งค่าบัญชี Google Play บน Android หรือ App Store บน iOS",
    "Bạn có thể hủy đăng ký bất cứ lúc nào trong Cài đặt tài khoản Google Play trên Android hoặc App Store trên iOS.",
    "Anda dapat membatalkan langganan kapan saja di Pengaturan akun Google Play di Android atau App Store di iOS.",
    "Előfizetéseidet bármikor lemondhatod a Google Play (Android) vagy az App Store (iOS) fiókbeállításaiban.",
    "Poți anula abonamentele oricând din setările contului Google Play pe Android sau App Store pe iOS.")
row("{0} free trial, then {1}/week", "{0}免费试用，之后{1}/周", "{0}無料体験、その後{1}/週", "{0} 무료 체험 후 {1}/주",
    "Essai gratuit de {0}, puis {1}/semaine", "{0} gratis testen, danach {1}/Woche", "Prueba gratis de {0}, luego {1}/semana",
    "Teste grátis de {0}, depois {1}/semana", "Prova gratuita di {0}, poi {1}/settimana",
    "{0} бесплатно, затем {1}/неделя", "تجربة مجانية لمدة {0}، ثم {1}/أسبوع", "ทดลองใช้ฟรี {0} จากนั้น {1}/สัปดาห์",
    "Dùng thử miễn phí {0}, sau đó {1}/tuần", "Uji coba gratis {0}, lalu {1}/minggu",
    "{0} ingyenes próba, utána {1}/hét", "Probă gratuită {0}, apoi {1}/săptămână")
row("Lucky Wheel", "幸运转盘", "ラッキールーレット", "행운의 룰렛", "Roue de la chance", "Glücksrad", "Ruleta de la suerte",
    "Roleta da sorte", "Ruota della fortuna", "Колесо удачи", "عجلة الحظ", "วงล้อนำโชค", "Vòng quay may mắn",
    "Roda keberuntungan", "Szerencsekerék", "Roata norocului")
row("Spin", "转动", "回す", "돌리기", "Tourner", "Drehen", "Girar", "Girar", "Gira", "Крутить", "أدر", "หมุน", "Quay",
    "Putar", "Pörgetés", "Învârte")
row("Watch a video to get {0} coins!", "观看视频获得{0}金币！", "動画を見て{0}コインをゲット！", "동영상을 보고 {0} 코인을 받으세요!",
    "Regardez une vidéo pour gagner {0} pièces !", "Sieh ein Video und erhalte {0} Münzen!",
    "¡Mira un vídeo y consigue {0} monedas!", "Assista a um vídeo e ganhe {0} moedas!",
    "Guarda un video e ottieni {0} monete!", "Посмотрите видео и получите {0} монет!",
    "شاهد فيديو لتحصل على {0} عملة!", "ดูวิดีโอเพื่อรับ {0} เหรียญ!", "Xem video để nhận {0} xu!",
    "Tonton video untuk dapat {0} koin!", "Nézz meg egy videót, és kapsz {0} érmét!",
    "Urmărește un video și primești {0} monede!")
row("Don't show again", "不再显示", "今後表示しない", "다시 보지 않기", "Ne plus afficher", "Nicht mehr anzeigen",
    "No volver a mostrar", "Não mostrar novamente", "Non mostrare più", "Больше не показывать", "عدم الإظهار مجدداً",
    "ไม่ต้องแสดงอีก", "Không hiển thị lại", "Jangan tampilkan lagi", "Ne mutasd többé", "Nu mai afișa")

# play page
row("Mistakes", "错误", "ミス", "실수", "Erreurs", "Fehler", "Errores", "Erros", "Errori", "Ошибки", "الأخطاء", "ผิดพลาด",
    "Lỗi", "Kesalahan", "Hibák", "Greșeli")
row("Auto Notes", "自动笔记", "自動メモ", "자동 메모", "Notes auto", "Auto-Notizen", "Notas auto", "Notas auto",
    "Note auto", "Автозаметки", "ملاحظات تلقائية", "โน้ตอัตโนมัติ", "Ghi chú tự động", "Catatan otomatis",
    "Auto jegyzet", "Note automate")
row("Auto-complete", "自动完成", "自動で完成", "자동 완성", "Terminer", "Automatisch lösen", "Autocompletar",
    "Completar", "Completa", "Автозаполнение", "إكمال تلقائي", "เติมอัตโนมัติ", "Tự hoàn thành", "Selesaikan",
    "Automatikus kitöltés", "Completare automată")
row("Can't fill in pre-filled cell", "不能填写预设格", "最初からある数字は変更できません", "미리 채워진 칸은 바꿀 수 없습니다",
    "Case pré-remplie non modifiable", "Vorgegebenes Feld nicht änderbar", "No se puede cambiar una casilla dada",
    "Não é possível alterar uma casa dada", "Non puoi modificare una casella data", "Нельзя изменить заданную клетку",
    "لا يمكن تعديل خانة معطاة", "แก้ไขช่องที่กำหนดไว้ไม่ได้", "Không thể sửa ô cho sẵn", "Sel bawaan tidak bisa diubah",
    "Megadott mező nem módosítható", "Căsuța dată nu se poate modifica")
row("Can't clear pre-filled cell", "不能擦除预设格", "最初からある数字は消せません", "미리 채워진 칸은 지울 수 없습니다",
    "Case pré-remplie non effaçable", "Vorgegebenes Feld nicht löschbar", "No se puede borrar una casilla dada",
    "Não é possível apagar uma casa dada", "Non puoi cancellare una casella data", "Нельзя стереть заданную клетку",
    "لا يمكن مسح خانة معطاة", "ลบช่องที่กำหนดไว้ไม่ได้", "Không thể xóa ô cho sẵn", "Sel bawaan tidak bisa dihapus",
    "Megadott mező nem törölhető", "Căsuța dată nu se poate șterge")
row("Can't fill in correct cell", "不能修改正确的格", "正解の数字は変更できません", "정답 칸은 바꿀 수 없습니다",
    "Case correcte non modifiable", "Richtiges Feld nicht änderbar", "No se puede cambiar una casilla correcta",
    "Não é possível alterar uma casa correta", "Non puoi modificare una casella corretta", "Нельзя изменить верную клетку",
    "لا يمكن تعديل خانة صحيحة", "แก้ไขช่องที่ถูกต้องไม่ได้", "Không thể sửa ô đúng", "Sel yang benar tidak bisa diubah",
    "Helyes mező nem módosítható", "Căsuța corectă nu se poate modifica")
row("Can't clear correct cell", "不能擦除正确的格", "正解の数字は消せません", "정답 칸은 지울 수 없습니다",
    "Case correcte non effaçable", "Richtiges Feld nicht löschbar", "No se puede borrar una casilla correcta",
    "Não é possível apagar uma casa correta", "Non puoi cancellare una casella corretta", "Нельзя стереть верную клетку",
    "لا يمكن مسح خانة صحيحة", "ลบช่องที่ถูกต้องไม่ได้", "Không thể xóa ô đúng", "Sel yang benar tidak bisa dihapus",
    "Helyes mező nem törölhető", "Căsuța corectă nu se poate șterge")
row("Guide", "教程", "チュートリアル", "튜토리얼", "Tutoriel", "Anleitung", "Tutorial", "Tutorial", "Tutorial", "Обучение",
    "الدليل", "บทแนะนำ", "Hướng dẫn", "Panduan", "Útmutató", "Ghid")
row("January", "一月", "1月", "1월", "Janvier", "Januar", "Enero", "Janeiro", "Gennaio", "Январь", "يناير", "มกราคม",
    "Tháng 1", "Januari", "Január", "Ianuarie")
row("February", "二月", "2月", "2월", "Février", "Februar", "Febrero", "Fevereiro", "Febbraio", "Февраль", "فبراير",
    "กุมภาพันธ์", "Tháng 2", "Februari", "Február", "Februarie")
row("March", "三月", "3月", "3월", "Mars", "März", "Marzo", "Março", "Marzo", "Март", "مارس", "มีนาคม", "Tháng 3", "Maret",
    "Március", "Martie")
row("April", "四月", "4月", "4월", "Avril", "April", "Abril", "Abril", "Aprile", "Апрель", "أبريل", "เมษายน", "Tháng 4",
    "April", "Április", "Aprilie")
row("May", "五月", "5月", "5월", "Mai", "Mai", "Mayo", "Maio", "Maggio", "Май", "مايو", "พฤษภาคม", "Tháng 5", "Mei", "Május",
    "Mai")
row("June", "六月", "6月", "6월", "Juin", "Juni", "Junio", "Junho", "Giugno", "Июнь", "يونيو", "มิถุนายน", "Tháng 6", "Juni",
    "Június", "Iunie")
row("July", "七月", "7月", "7월", "Juillet", "Juli", "Julio", "Julho", "Luglio", "Июль", "يوليو", "กรกฎาคม", "Tháng 7", "Juli",
    "Július", "Iulie")
row("August", "八月", "8月", "8월", "Août", "August", "Agosto", "Agosto", "Agosto", "Август", "أغسطس", "สิงหาคม", "Tháng 8",
    "Agustus", "Augusztus", "August")
row("September", "九月", "9月", "9월", "Septembre", "September", "Septiembre", "Setembro", "Settembre", "Сентябрь",
    "سبتمبر", "กันยายน", "Tháng 9", "September", "Szeptember", "Septembrie")
row("October", "十月", "10月", "10월", "Octobre", "Oktober", "Octubre", "Outubro", "Ottobre", "Октябрь", "أكتوبر", "ตุลาคม",
    "Tháng 10", "Oktober", "Október", "Octombrie")
row("November", "十一月", "11月", "11월", "Novembre", "November", "Noviembre", "Novembro", "Novembre", "Ноябрь", "نوفمبر",
    "พฤศจิกายน", "Tháng 11", "November", "November", "Noiembrie")
row("December", "十二月", "12月", "12월", "Décembre", "Dezember", "Diciembre", "Dezembro", "Dicembre", "Декабрь", "ديسمبر",
    "ธันวาคม", "Tháng 12", "Desember", "December", "Decembrie")

row("6\u00d76", *["6\u00d76"] * 15)
row("16\u00d716", *["16\u00d716"] * 15)
row("OFF", "关", "オフ", "끔", "OFF", "AUS", "NO", "DESL", "OFF", "ВЫКЛ", "إيقاف", "ปิด", "TẮT", "MATI", "KI", "OPRIT")
row("ON", "开", "オン", "켬", "ON", "AN", "SÍ", "LIG", "ON", "ВКЛ", "تشغيل", "เปิด", "BẬT", "NYALA", "BE", "PORNIT")

# tutorial puzzle: where an entered digit clashes
row("There is already a {0} in this {1}", "这一{1}已经有{0}了", "この{1}にはすでに{0}があります", "이 {1}에 이미 {0}이(가) 있어요",
    "Il y a déjà un {0} {1}", "Es gibt schon eine {0} {1}", "Ya hay un {0} {1}", "Já existe um {0} {1}", "C'è già un {0} {1}",
    "{0} уже есть {1}", "يوجد {0} بالفعل {1}", "มี {0} อยู่แล้ว{1}", "Đã có số {0} {1}", "Sudah ada {0} {1}", "{1} már van {0}",
    "Există deja un {0} {1}")
row("ROW", "行", "行", "가로줄", "dans cette ligne", "in dieser Zeile", "en esta fila", "nesta linha", "in questa riga",
    "в этой строке", "في هذا الصف", "ในแถวนี้", "trong hàng này", "di baris ini", "Ebben a sorban", "pe acest rând")
row("COLUMN", "列", "列", "세로줄", "dans cette colonne", "in dieser Spalte", "en esta columna", "nesta coluna",
    "in questa colonna", "в этом столбце", "في هذا العمود", "ในคอลัมน์นี้", "trong cột này", "di kolom ini",
    "Ebben az oszlopban", "în această coloană")
row("BLOCK", "宫", "ブロック", "블록", "dans ce bloc", "in diesem Block", "en este bloque", "neste bloco", "in questo blocco",
    "в этом блоке", "في هذا المربع", "ในบล็อกนี้", "trong khối này", "di blok ini", "Ebben a blokkban", "în acest bloc")

# home activity tile
row("Starts in {0}", "{0} 后开始", "開始まで {0}", "{0} 후 시작", "Commence dans {0}", "Beginnt in {0}", "Empieza en {0}",
    "Começa em {0}", "Inizia tra {0}", "Начнётся через {0}", "يبدأ خلال {0}", "เริ่มในอีก {0}", "Bắt đầu sau {0}",
    "Dimulai dalam {0}", "Kezdés: {0} múlva", "Începe în {0}")
row("Ends in {0}", "{0} 后结束", "終了まで {0}", "{0} 후 종료", "Se termine dans {0}", "Endet in {0}", "Termina en {0}",
    "Termina em {0}", "Termina tra {0}", "Закончится через {0}", "ينتهي خلال {0}", "สิ้นสุดในอีก {0}", "Kết thúc sau {0}",
    "Berakhir dalam {0}", "Vége: {0} múlva", "Se încheie în {0}")
row("Event ended", "活动已结束", "イベント終了", "이벤트 종료", "Événement terminé", "Event beendet", "Evento terminado",
    "Evento encerrado", "Evento terminato", "Событие завершено", "انتهت الفعالية", "กิจกรรมสิ้นสุดแล้ว", "Sự kiện đã kết thúc",
    "Acara telah berakhir", "Az esemény véget ért", "Eveniment încheiat")
# activity page, its pop-ups and the gallery
row("Complete the previous picture to unlock it", "完成上一张图片即可解锁", "前の絵を完成させると解放されます",
    "이전 그림을 완성하면 잠금 해제됩니다", "Terminez l'image précédente pour la débloquer",
    "Vervollständige das vorige Bild, um es freizuschalten", "Completa la imagen anterior para desbloquearla",
    "Complete a imagem anterior para desbloqueá-la", "Completa l'immagine precedente per sbloccarla",
    "Завершите предыдущую картинку, чтобы открыть эту", "أكمل الصورة السابقة لفتحها", "ทำภาพก่อนหน้าให้เสร็จเพื่อปลดล็อก",
    "Hoàn thành bức tranh trước để mở khóa", "Selesaikan gambar sebelumnya untuk membukanya",
    "Fejezd be az előző képet a feloldáshoz", "Termină imaginea anterioară pentru a o debloca")
row("{0} event has started, take part in it to get the beautiful pictures.",
    "{0}活动已开始，快来参加赢取精美图片吧。", "{0}イベントが始まりました。参加してきれいな絵を集めましょう。",
    "{0} 이벤트가 시작되었습니다. 참여하고 멋진 그림을 모으세요.",
    "L'événement {0} a commencé : participez pour obtenir de belles images.",
    "Das Event {0} hat begonnen – mach mit und sammle die schönen Bilder.",
    "El evento {0} ha comenzado: participa para conseguir las bonitas imágenes.",
    "O evento {0} começou: participe para ganhar as lindas imagens.",
    "L'evento {0} è iniziato: partecipa per ottenere le belle immagini.",
    "Событие «{0}» началось — участвуйте и получайте красивые картинки.",
    "بدأت فعالية {0}، شارك فيها لتحصل على الصور الجميلة.", "กิจกรรม {0} เริ่มแล้ว ร่วมสนุกเพื่อรับภาพสวย ๆ",
    "Sự kiện {0} đã bắt đầu, hãy tham gia để nhận những bức tranh đẹp.",
    "Acara {0} telah dimulai, ikuti untuk mendapatkan gambar-gambar indah.",
    "Elkezdődött a(z) {0} esemény: vegyél részt, és gyűjtsd össze a szép képeket.",
    "Evenimentul {0} a început: participă ca să obții imaginile frumoase.")
row("{0} event is over, please look forward to the next event.", "{0}活动已结束，敬请期待下一次活动。",
    "{0}イベントは終了しました。次のイベントをお楽しみに。", "{0} 이벤트가 끝났습니다. 다음 이벤트를 기대해 주세요.",
    "L'événement {0} est terminé, à bientôt pour le prochain.",
    "Das Event {0} ist vorbei – freu dich auf das nächste.",
    "El evento {0} ha terminado, espera el próximo.", "O evento {0} terminou, aguarde o próximo.",
    "L'evento {0} è terminato, aspetta il prossimo.", "Событие «{0}» завершилось — ждите следующее.",
    "انتهت فعالية {0}، ترقّب الفعالية القادمة.", "กิจกรรม {0} จบแล้ว รอติดตามกิจกรรมครั้งต่อไป",
    "Sự kiện {0} đã kết thúc, hãy chờ sự kiện tiếp theo.", "Acara {0} telah berakhir, nantikan acara berikutnya.",
    "A(z) {0} esemény véget ért, várd a következőt.", "Evenimentul {0} s-a încheiat, așteaptă-l pe următorul.")
row("{0} event will start in {1}, please wait for it!", "{0}活动将在{1}后开始，敬请期待！",
    "{0}イベントは{1}後に始まります。お楽しみに！", "{0} 이벤트가 {1} 후에 시작됩니다. 기대해 주세요!",
    "L'événement {0} commence dans {1}, restez à l'écoute !", "Das Event {0} beginnt in {1} – bleib dran!",
    "¡El evento {0} empieza en {1}, no te lo pierdas!", "O evento {0} começa em {1}, aguarde!",
    "L'evento {0} inizierà tra {1}, non perderlo!", "Событие «{0}» начнётся через {1}, не пропустите!",
    "ستبدأ فعالية {0} خلال {1}، ترقّبها!", "กิจกรรม {0} จะเริ่มในอีก {1} รอติดตามนะ!",
    "Sự kiện {0} sẽ bắt đầu sau {1}, hãy đón chờ!", "Acara {0} akan dimulai dalam {1}, nantikan ya!",
    "A(z) {0} esemény {1} múlva kezdődik, várd!", "Evenimentul {0} începe în {1}, nu-l rata!")
row("Win puzzles to uncover the picture piece by piece.", "赢得谜题，一块一块地揭开图片。",
    "パズルをクリアして、絵を少しずつ見せましょう。", "퍼즐을 풀어 그림을 한 조각씩 드러내세요.",
    "Gagnez des grilles pour dévoiler l'image morceau par morceau.",
    "Löse Rätsel und deck das Bild Stück für Stück auf.", "Gana sudokus para descubrir la imagen pieza a pieza.",
    "Vença quebra-cabeças para revelar a imagem aos poucos.", "Vinci i puzzle per scoprire l'immagine pezzo per pezzo.",
    "Решайте головоломки, чтобы открывать картинку по частям.", "اربح الألغاز لتكشف الصورة قطعة قطعة.",
    "ชนะปริศนาเพื่อเปิดภาพทีละชิ้น", "Thắng các câu đố để lật mở bức tranh từng mảnh.",
    "Menangkan teka-teki untuk membuka gambar sepotong demi sepotong.",
    "Nyerj rejtvényeket, és darabonként fedd fel a képet.", "Câștigă puzzle-uri ca să descoperi imaginea bucată cu bucată.")
row("Finish a picture to unlock the next one.", "完成一张图片即可解锁下一张。", "絵を完成させると次の絵が解放されます。",
    "그림을 완성하면 다음 그림이 열립니다.", "Terminez une image pour débloquer la suivante.",
    "Vervollständige ein Bild, um das nächste freizuschalten.", "Completa una imagen para desbloquear la siguiente.",
    "Complete uma imagem para desbloquear a próxima.", "Completa un'immagine per sbloccare la successiva.",
    "Завершите картинку, чтобы открыть следующую.", "أكمل صورة لتفتح الصورة التالية.", "ทำภาพให้เสร็จเพื่อปลดล็อกภาพถัดไป",
    "Hoàn thành một bức tranh để mở khóa bức tiếp theo.", "Selesaikan satu gambar untuk membuka gambar berikutnya.",
    "Fejezz be egy képet a következő feloldásához.", "Termină o imagine ca s-o deblochezi pe următoarea.")
row("Finished pictures are kept in your trophy room.", "完成的图片会保存在你的奖杯室中。", "完成した絵はトロフィールームに飾られます。",
    "완성한 그림은 트로피 룸에 보관됩니다.", "Les images terminées sont gardées dans votre salle des trophées.",
    "Fertige Bilder kommen in deinen Trophäenraum.", "Las imágenes terminadas se guardan en tu sala de trofeos.",
    "As imagens concluídas ficam na sua sala de troféus.", "Le immagini finite restano nella tua sala dei trofei.",
    "Готовые картинки хранятся в вашей комнате трофеев.", "تُحفظ الصور المكتملة في غرفة الجوائز.",
    "ภาพที่ทำเสร็จจะเก็บไว้ในห้องถ้วยรางวัล", "Tranh đã hoàn thành được lưu trong phòng cúp của bạn.",
    "Gambar yang selesai disimpan di ruang trofimu.", "A kész képeket a trófeateremben őrizzük.",
    "Imaginile terminate sunt păstrate în camera trofeelor.")
row("Next", "下一页", "次へ", "다음", "Suivant", "Weiter", "Siguiente", "Próximo", "Avanti", "Далее", "التالي", "ถัดไป",
    "Tiếp", "Berikutnya", "Tovább", "Înainte")
row("Back", "返回", "戻る", "뒤로", "Retour", "Zurück", "Atrás", "Voltar", "Indietro", "Назад", "رجوع", "ย้อนกลับ",
    "Quay lại", "Kembali", "Vissza", "Înapoi")
row("Got it", "知道了", "わかった", "알겠어요", "Compris", "Verstanden", "Entendido", "Entendi", "Capito", "Понятно",
    "فهمت", "เข้าใจแล้ว", "Đã hiểu", "Mengerti", "Értem", "Am înțeles")
row("Winter Lights", "冬日灯火", "冬のあかり", "겨울 불빛", "Lumières d'hiver", "Winterlichter", "Luces de invierno",
    "Luzes de inverno", "Luci d'inverno", "Зимние огни", "أضواء الشتاء", "แสงไฟฤดูหนาว", "Ánh đèn mùa đông",
    "Cahaya Musim Dingin", "Téli fények", "Lumini de iarnă")
row("Spring Garden", "春日花园", "春の庭", "봄 정원", "Jardin de printemps", "Frühlingsgarten", "Jardín de primavera",
    "Jardim de primavera", "Giardino di primavera", "Весенний сад", "حديقة الربيع", "สวนฤดูใบไม้ผลิ", "Khu vườn mùa xuân",
    "Taman Musim Semi", "Tavaszi kert", "Grădina de primăvară")
row("Cherry Blossom", "樱花盛开", "桜の季節", "벚꽃", "Fleurs de cerisier", "Kirschblüte", "Flor de cerezo",
    "Flor de cerejeira", "Fiori di ciliegio", "Цветение сакуры", "أزهار الكرز", "ซากุระบาน", "Hoa anh đào",
    "Bunga Sakura", "Cseresznyevirág", "Flori de cireș")
row("Rainy Days", "雨天时光", "雨の日", "비 오는 날", "Jours de pluie", "Regentage", "Días de lluvia", "Dias de chuva",
    "Giorni di pioggia", "Дождливые дни", "أيام ممطرة", "วันฝนพรำ", "Ngày mưa", "Hari Hujan", "Esős napok",
    "Zile ploioase")
row("Meadow Flowers", "草地花开", "野の花", "들꽃", "Fleurs des prés", "Wiesenblumen", "Flores del prado",
    "Flores do campo", "Fiori di campo", "Луговые цветы", "أزهار المروج", "ดอกไม้ทุ่ง", "Hoa đồng nội", "Bunga Padang",
    "Réti virágok", "Flori de câmp")
row("Summer Sea", "夏日海洋", "夏の海", "여름 바다", "Mer d'été", "Sommermeer", "Mar de verano", "Mar de verão",
    "Mare d'estate", "Летнее море", "بحر الصيف", "ทะเลฤดูร้อน", "Biển mùa hè", "Laut Musim Panas", "Nyári tenger",
    "Marea de vară")
row("Sunflower Fields", "向日葵花田", "ひまわり畑", "해바라기 들판", "Champs de tournesols", "Sonnenblumenfelder",
    "Campos de girasoles", "Campos de girassóis", "Campi di girasoli", "Подсолнуховые поля", "حقول عباد الشمس",
    "ทุ่งทานตะวัน", "Cánh đồng hướng dương", "Ladang Bunga Matahari", "Napraforgómezők", "Câmpuri de floarea-soarelui")
row("Starry Nights", "星空之夜", "星降る夜", "별이 빛나는 밤", "Nuits étoilées", "Sternennächte", "Noches estrelladas",
    "Noites estreladas", "Notti stellate", "Звёздные ночи", "ليالٍ مرصعة بالنجوم", "ค่ำคืนพราวดาว", "Đêm đầy sao",
    "Malam Berbintang", "Csillagos éjszakák", "Nopți înstelate")
row("Autumn Leaves", "秋叶飘落", "紅葉", "가을 단풍", "Feuilles d'automne", "Herbstlaub", "Hojas de otoño",
    "Folhas de outono", "Foglie d'autunno", "Осенние листья", "أوراق الخريف", "ใบไม้เปลี่ยนสี", "Lá mùa thu",
    "Daun Musim Gugur", "Őszi levelek", "Frunze de toamnă")
row("Harvest Moon", "丰收之月", "収穫の月", "한가위 달", "Lune des moissons", "Erntemond", "Luna de cosecha",
    "Lua da colheita", "Luna del raccolto", "Урожайная луна", "قمر الحصاد", "จันทร์เพ็ญฤดูเก็บเกี่ยว", "Trăng mùa gặt",
    "Bulan Panen", "Aratási hold", "Luna recoltei")
row("Snowfall", "雪花飘飘", "雪の便り", "눈 내리는 날", "Chute de neige", "Schneefall", "Nevada", "Neve caindo",
    "Nevicata", "Снегопад", "تساقط الثلوج", "หิมะโปรย", "Tuyết rơi", "Hujan Salju", "Havazás", "Ninsoare")
row("Start Soon", "即将开始", "まもなく開始", "곧 시작", "Bientôt", "Bald", "Muy pronto", "Em breve", "A breve",
    "Скоро", "قريبًا", "เร็ว ๆ นี้", "Sắp bắt đầu", "Segera Dimulai", "Hamarosan", "În curând")
row("Seasons", "四季", "四季", "사계절", "Saisons", "Jahreszeiten", "Estaciones", "Estações", "Stagioni", "Времена года",
    "الفصول", "ฤดูกาล", "Bốn mùa", "Musim", "Évszakok", "Anotimpuri")
row("Cups", "奖杯", "トロフィー", "트로피", "Coupes", "Pokale", "Copas", "Taças", "Coppe", "Кубки", "الكؤوس", "ถ้วยรางวัล",
    "Cúp", "Piala", "Kupák", "Cupe")
row("Pictures", "图片", "絵", "그림", "Images", "Bilder", "Imágenes", "Imagens", "Immagini", "Картинки", "الصور", "ภาพ",
    "Tranh", "Gambar", "Képek", "Imagini")
row("No pictures yet. Finish an event picture to keep it here.", "还没有图片。完成活动图片后会保存在这里。",
    "まだ絵がありません。イベントの絵を完成させるとここに飾られます。", "아직 그림이 없습니다. 이벤트 그림을 완성하면 여기에 보관됩니다.",
    "Aucune image pour l'instant. Terminez une image d'événement pour la garder ici.",
    "Noch keine Bilder. Vervollständige ein Event-Bild, um es hier aufzubewahren.",
    "Aún no hay imágenes. Completa una imagen de evento para guardarla aquí.",
    "Ainda não há imagens. Complete uma imagem de evento para guardá-la aqui.",
    "Ancora nessuna immagine. Completa un'immagine evento per conservarla qui.",
    "Картинок пока нет. Завершите картинку события, чтобы она появилась здесь.",
    "لا توجد صور بعد. أكمل صورة فعالية لتحتفظ بها هنا.", "ยังไม่มีภาพ ทำภาพในกิจกรรมให้เสร็จเพื่อเก็บไว้ที่นี่",
    "Chưa có tranh nào. Hoàn thành một bức tranh sự kiện để lưu tại đây.",
    "Belum ada gambar. Selesaikan gambar acara untuk menyimpannya di sini.",
    "Még nincs kép. Fejezz be egy eseményképet, és itt megmarad.",
    "Încă nu există imagini. Termină o imagine de eveniment ca s-o păstrezi aici.")
# tool pop-ups
row("Watch video", "观看视频", "動画を見る", "동영상 보기", "Regarder la vidéo", "Video ansehen", "Ver video", "Assistir vídeo",
    "Guarda il video", "Смотреть видео", "شاهد الفيديو", "ดูวิดีโอ", "Xem video", "Tonton video", "Videó megtekintése",
    "Urmărește video")
row("No, thanks", "不用了，谢谢", "いいえ、結構です", "괜찮아요", "Non merci", "Nein, danke", "No, gracias", "Não, obrigado",
    "No, grazie", "Нет, спасибо", "لا، شكرًا", "ไม่ล่ะ ขอบคุณ", "Không, cảm ơn", "Tidak, terima kasih", "Nem, köszönöm",
    "Nu, mulțumesc")
row("Free tools", "免费道具", "無料ツール", "무료 도구", "Outils gratuits", "Gratis-Werkzeuge", "Herramientas gratis",
    "Ferramentas grátis", "Strumenti gratuiti", "Бесплатные инструменты", "أدوات مجانية", "เครื่องมือฟรี", "Công cụ miễn phí",
    "Alat gratis", "Ingyenes eszközök", "Instrumente gratuite")
row("Watch video to get {0} free {1}!", "观看视频免费获得{0}个{1}！", "動画を見て{1}を{0}個無料でもらおう！",
    "동영상을 보고 {1} {0}개를 무료로 받으세요!", "Regardez une vidéo pour obtenir {0} {1} gratuits !",
    "Sieh dir ein Video an und erhalte {0} {1} gratis!", "¡Mira un video para obtener {0} {1} gratis!",
    "Assista a um vídeo para ganhar {0} {1} grátis!", "Guarda un video per ottenere {0} {1} gratis!",
    "Посмотрите видео и получите {1}: {0} бесплатно!", "شاهد فيديو لتحصل على {0} {1} مجانًا!",
    "ดูวิดีโอเพื่อรับ{1}ฟรี {0} ครั้ง!", "Xem video để nhận {0} {1} miễn phí!", "Tonton video untuk dapat {0} {1} gratis!",
    "Nézz meg egy videót, és kapsz {0} ingyenes {1} lehetőséget!", "Urmărește un video ca să primești {0} {1} gratuit!")

# daily tasks ({0} the number of wins or videos)
row("Win {0} Normal Games", "赢得 {0} 局普通游戏", "通常ゲームで{0}回勝利", "일반 게임 {0}회 승리", "Gagner {0} parties normales",
    "{0} normale Spiele gewinnen", "Gana {0} partidas normales", "Vença {0} jogos normais", "Vinci {0} partite normali",
    "Выиграйте обычных игр: {0}", "فُز في {0} ألعاب عادية", "ชนะเกมปกติ {0} เกม", "Thắng {0} ván thường",
    "Menangkan {0} permainan biasa", "Nyerj {0} normál játékot", "Câștigă {0} jocuri normale")
row("Win {0} Daily Challenge Games", "赢得 {0} 局每日挑战", "デイリーチャレンジで{0}回勝利", "일일 도전 {0}회 승리",
    "Gagner {0} défis du jour", "{0} Tagesherausforderungen gewinnen", "Gana {0} desafíos diarios",
    "Vença {0} desafios diários", "Vinci {0} sfide giornaliere", "Выиграйте ежедневных испытаний: {0}",
    "فُز في {0} من تحديات اليوم", "ชนะความท้าทายรายวัน {0} เกม", "Thắng {0} thử thách hằng ngày",
    "Menangkan {0} tantangan harian", "Nyerj {0} napi kihívást", "Câștigă {0} provocări zilnice")
row("Win {0} Event Games", "赢得 {0} 局活动游戏", "イベントゲームで{0}回勝利", "이벤트 게임 {0}회 승리",
    "Gagner {0} parties d'événement", "{0} Event-Spiele gewinnen", "Gana {0} partidas del evento",
    "Vença {0} jogos do evento", "Vinci {0} partite dell'evento", "Выиграйте игр события: {0}",
    "فُز في {0} ألعاب من الفعالية", "ชนะเกมกิจกรรม {0} เกม", "Thắng {0} ván sự kiện", "Menangkan {0} permainan acara",
    "Nyerj {0} eseményjátékot", "Câștigă {0} jocuri din eveniment")
row("Watch {0} Video", "观看 {0} 个视频", "動画を{0}本見る", "동영상 {0}개 시청", "Regarder {0} vidéo", "{0} Video ansehen",
    "Mira {0} vídeo", "Assista a {0} vídeo", "Guarda {0} video", "Посмотрите видео: {0}", "شاهد {0} فيديو",
    "ดูวิดีโอ {0} รายการ", "Xem {0} video", "Tonton {0} video", "Nézz meg {0} videót", "Urmărește {0} videoclip")
row("Task", "任务", "タスク", "과제", "Tâche", "Aufgabe", "Tarea", "Tarefa", "Attività", "Задание", "مهمة", "ภารกิจ",
    "Nhiệm vụ", "Tugas", "Feladat", "Sarcină")
row("Go", "前往", "挑戦", "도전", "Jouer", "Los", "Jugar", "Jogar", "Gioca", "Играть", "ابدأ", "ไปเลย", "Chơi",
    "Main", "Indulás", "Joacă")



# rate-us pop-up, feedback page, more-games page
row("Enjoying Sudoku?", "喜欢数独吗？", "数独を楽しんでいますか？", "스도쿠가 재미있나요?", "Vous aimez le Sudoku ?",
    "Gefällt dir Sudoku?", "¿Te gusta el Sudoku?", "Está gostando do Sudoku?", "Ti piace il Sudoku?", "Нравится судоку?",
    "هل تستمتع بلعبة سودوكو؟", "ชอบซูโดกุไหม?", "Bạn có thích Sudoku không?", "Suka Sudoku?", "Tetszik a Sudoku?",
    "Îți place Sudoku?")
row("Tap a star to rate us. Your rating helps us make the game better.", "点击星星为我们评分。您的评价能帮助我们把游戏做得更好。",
    "星をタップして評価してください。評価はゲームの改善に役立ちます。", "별을 눌러 평가해 주세요. 평가는 게임을 더 좋게 만드는 데 도움이 됩니다.",
    "Touchez une étoile pour nous noter. Votre note nous aide à améliorer le jeu.",
    "Tippe auf einen Stern, um uns zu bewerten. Deine Bewertung hilft uns, das Spiel zu verbessern.",
    "Toca una estrella para valorarnos. Tu valoración nos ayuda a mejorar el juego.",
    "Toque numa estrela para nos avaliar. Sua avaliação nos ajuda a melhorar o jogo.",
    "Tocca una stella per valutarci. Il tuo voto ci aiuta a migliorare il gioco.",
    "Нажмите на звезду, чтобы оценить нас. Ваша оценка помогает нам улучшать игру.",
    "اضغط على نجمة لتقييمنا. تقييمك يساعدنا على تحسين اللعبة.", "แตะดาวเพื่อให้คะแนนเรา คะแนนของคุณช่วยให้เราพัฒนาเกมให้ดีขึ้น",
    "Chạm vào một ngôi sao để đánh giá. Đánh giá của bạn giúp chúng tôi làm trò chơi tốt hơn.",
    "Ketuk bintang untuk menilai kami. Penilaianmu membantu kami membuat game ini lebih baik.",
    "Koppints egy csillagra az értékeléshez. Az értékelésed segít jobbá tenni a játékot.",
    "Atinge o stea ca să ne evaluezi. Evaluarea ta ne ajută să îmbunătățim jocul.")
row("Later", "以后再说", "あとで", "나중에", "Plus tard", "Später", "Más tarde", "Mais tarde", "Più tardi", "Позже",
    "لاحقًا", "ไว้ทีหลัง", "Để sau", "Nanti", "Később", "Mai târziu")
row("We would love to hear from you", "我们很想听听您的意见", "ご意見をお聞かせください", "여러분의 의견을 듣고 싶어요",
    "Nous aimerions avoir votre avis", "Wir freuen uns auf deine Nachricht", "Nos encantaría saber tu opinión",
    "Adoraríamos ouvir você", "Ci piacerebbe sentire la tua opinione", "Нам важно ваше мнение", "يسعدنا أن نسمع منك",
    "เราอยากฟังความคิดเห็นของคุณ", "Chúng tôi rất muốn nghe ý kiến của bạn", "Kami ingin mendengar pendapatmu",
    "Kíváncsiak vagyunk a véleményedre", "Ne-ar plăcea să aflăm părerea ta")
row("Ideas, problems or anything else: write it below.", "想法、问题或其他任何事情，请写在下面。",
    "アイデアや問題など、何でも下に書いてください。", "아이디어, 문제점 등 무엇이든 아래에 적어 주세요.",
    "Idées, problèmes ou autre chose : écrivez-le ci-dessous.", "Ideen, Probleme oder etwas anderes: Schreib es unten hinein.",
    "Ideas, problemas o cualquier otra cosa: escríbelo abajo.", "Ideias, problemas ou qualquer outra coisa: escreva abaixo.",
    "Idee, problemi o qualsiasi altra cosa: scrivilo qui sotto.", "Идеи, проблемы или что-то ещё — напишите ниже.",
    "أفكار أو مشكلات أو أي شيء آخر: اكتبه في الأسفل.", "ไอเดีย ปัญหา หรืออะไรก็ได้ เขียนไว้ด้านล่าง",
    "Ý tưởng, sự cố hay bất cứ điều gì: hãy viết bên dưới.", "Ide, masalah, atau apa pun: tulis di bawah.",
    "Ötlet, probléma vagy bármi más: írd meg alább.", "Idei, probleme sau orice altceva: scrie mai jos.")
row("Tell us what you think, or what went wrong", "告诉我们您的想法，或遇到的问题", "ご感想や不具合を教えてください",
    "의견이나 문제를 알려 주세요", "Dites-nous ce que vous en pensez, ou ce qui n'a pas marché",
    "Sag uns, was du denkst oder was schiefging", "Cuéntanos qué piensas o qué ha fallado",
    "Conte o que você acha ou o que deu errado", "Dicci cosa ne pensi o cosa non ha funzionato",
    "Расскажите, что вы думаете или что пошло не так", "أخبرنا برأيك أو بما حدث من خطأ",
    "บอกเราว่าคุณคิดอย่างไร หรือเกิดปัญหาอะไร", "Cho chúng tôi biết bạn nghĩ gì hoặc điều gì không ổn",
    "Beri tahu pendapatmu atau apa yang salah", "Írd meg, mit gondolsz, vagy mi nem működött",
    "Spune-ne ce crezi sau ce nu a mers")
row("Solitaire", "纸牌接龙", "ソリティア", "솔리테어", "Solitaire", "Solitär", "Solitario", "Paciência", "Solitario",
    "Пасьянс", "سوليتير", "โซลิแทร์", "Xếp bài", "Solitaire", "Pasziánsz", "Solitaire")
row("Mahjong", "麻将", "麻雀", "마작", "Mahjong", "Mahjong", "Mahjong", "Mahjong", "Mahjong", "Маджонг", "ماهجونغ",
    "ไพ่นกกระจอก", "Mạt chược", "Mahjong", "Mahjong", "Mahjong")
row("Nonogram", "数织", "ノノグラム", "노노그램", "Logimage", "Nonogramm", "Nonograma", "Nonograma", "Nonogramma",
    "Японский кроссворд", "نونوغرام", "โนโนแกรม", "Nonogram", "Nonogram", "Nonogram", "Nonogramă")
row("Word Search", "单词搜索", "ワードサーチ", "단어 찾기", "Mots mêlés", "Wortsuche", "Sopa de letras", "Caça-palavras",
    "Cerca parole", "Поиск слов", "البحث عن الكلمات", "ค้นหาคำศัพท์", "Tìm từ", "Cari Kata", "Szókereső", "Cuvinte ascunse")
row("The classic card game, relaxing and free.", "经典纸牌游戏，轻松又免费。", "定番のカードゲーム。気軽に無料で遊べます。",
    "편안하게 즐기는 무료 클래식 카드 게임.", "Le jeu de cartes classique, relaxant et gratuit.",
    "Das klassische Kartenspiel, entspannend und kostenlos.", "El clásico juego de cartas, relajante y gratis.",
    "O clássico jogo de cartas, relaxante e grátis.", "Il classico gioco di carte, rilassante e gratuito.",
    "Классическая карточная игра — спокойно и бесплатно.", "لعبة الورق الكلاسيكية، مريحة ومجانية.",
    "เกมไพ่คลาสสิก ผ่อนคลายและฟรี", "Trò chơi bài kinh điển, thư giãn và miễn phí.",
    "Permainan kartu klasik, santai dan gratis.", "A klasszikus kártyajáték, pihentető és ingyenes.",
    "Jocul clasic de cărți, relaxant și gratuit.")
row("Match the tiles and clear the board.", "配对麻将牌，清空棋盘。", "牌をそろえて盤面を片付けよう。", "패를 짝지어 판을 비우세요.",
    "Associez les tuiles et videz le plateau.", "Finde passende Steine und räume das Brett ab.",
    "Empareja las fichas y despeja el tablero.", "Combine as peças e limpe o tabuleiro.",
    "Abbina le tessere e libera il tavolo.", "Соединяйте пары плиток и очищайте поле.",
    "طابق القطع وأفرغ اللوحة.", "จับคู่ไพ่ให้หมดกระดาน", "Ghép các quân bài và dọn sạch bàn.",
    "Cocokkan ubin dan kosongkan papan.", "Párosítsd a köveket, és ürítsd ki a táblát.",
    "Potrivește piesele și golește tabla.")
row("Paint the grid by its numbers to find a picture.", "按数字涂满格子，找出隐藏的图画。",
    "数字をヒントにマスを塗って絵を完成させよう。", "숫자에 따라 칸을 칠해 그림을 찾아보세요.",
    "Coloriez la grille selon les chiffres pour révéler une image.", "Male das Gitter nach den Zahlen aus und finde ein Bild.",
    "Pinta la cuadrícula según los números para descubrir un dibujo.", "Pinte a grade pelos números para descobrir uma imagem.",
    "Colora la griglia seguendo i numeri per scoprire un disegno.", "Закрашивайте клетки по числам и откройте картинку.",
    "لوّن الشبكة حسب الأرقام لتكتشف صورة.", "ระบายตารางตามตัวเลขเพื่อค้นหาภาพ",
    "Tô lưới theo các con số để tìm ra bức tranh.", "Warnai kotak sesuai angkanya untuk menemukan gambar.",
    "Színezd ki a rácsot a számok alapján, és fedezd fel a képet.", "Colorează grila după numere ca să descoperi o imagine.")
row("Find the hidden words in a grid of letters.", "在字母格中找出隐藏的单词。", "文字の中に隠れた単語を探そう。",
    "글자판에 숨은 단어를 찾아보세요.", "Trouvez les mots cachés dans une grille de lettres.",
    "Finde die versteckten Wörter im Buchstabengitter.", "Encuentra las palabras ocultas en una cuadrícula de letras.",
    "Encontre as palavras escondidas numa grade de letras.", "Trova le parole nascoste in una griglia di lettere.",
    "Найдите спрятанные слова в сетке букв.", "ابحث عن الكلمات المخفية في شبكة من الحروف.",
    "ค้นหาคำที่ซ่อนอยู่ในตารางตัวอักษร", "Tìm những từ bị ẩn trong lưới chữ cái.",
    "Temukan kata tersembunyi di kotak huruf.", "Keresd meg a betűrácsban elrejtett szavakat.",
    "Găsește cuvintele ascunse într-o grilă de litere.")

# Count-down units: days and hours, hours and minutes, minutes and seconds.
row("{0}d {1}h", "{0}天{1}小时", "{0}日{1}時間", "{0}일 {1}시간", "{0} j {1} h", "{0} T. {1} Std.", "{0} d {1} h",
    "{0} d {1} h", "{0} g {1} h", "{0} д {1} ч", "{0} ي {1} س", "{0} วัน {1} ชม.", "{0} ngày {1} giờ",
    "{0} hr {1} jam", "{0} n {1} ó", "{0} z {1} h")
row("{0}h {1}m", "{0}小时{1}分", "{0}時間{1}分", "{0}시간 {1}분", "{0} h {1} min", "{0} Std. {1} Min.",
    "{0} h {1} min", "{0} h {1} min", "{0} h {1} min", "{0} ч {1} мин", "{0} س {1} د", "{0} ชม. {1} นาที",
    "{0} giờ {1} phút", "{0} jam {1} mnt", "{0} ó {1} p", "{0} h {1} min")
row("{0}m {1}s", "{0}分{1}秒", "{0}分{1}秒", "{0}분 {1}초", "{0} min {1} s", "{0} Min. {1} Sek.", "{0} min {1} s",
    "{0} min {1} s", "{0} min {1} s", "{0} мин {1} с", "{0} د {1} ث", "{0} นาที {1} วินาที", "{0} phút {1} giây",
    "{0} mnt {1} dtk", "{0} p {1} mp", "{0} min {1} s")
# The hide-completed-digits line for the smaller and the bigger board.
row("Hide a digit once all six are placed", "某个数字全部填完后将其隐藏", "6 つすべて置いた数字を隠す",
    "6개를 모두 놓은 숫자는 숨기기", "Masquer un chiffre dès que les six sont placés",
    "Eine Ziffer ausblenden, sobald alle sechs gesetzt sind", "Ocultar un número cuando estén colocados los seis",
    "Ocultar um número quando os seis estiverem colocados", "Nascondi una cifra quando tutte e sei sono inserite",
    "Скрывать цифру, когда все шесть расставлены", "إخفاء الرقم عند وضع ستته كلها",
    "ซ่อนตัวเลขเมื่อวางครบทั้งหกตัวแล้ว", "Ẩn số khi đã điền đủ sáu lần", "Sembunyikan angka jika keenamnya sudah terisi",
    "Számjegy elrejtése, ha mind a hat a helyén van", "Ascunde o cifră când toate cele șase sunt puse")
row("Hide a digit once all sixteen are placed", "某个数字全部填完后将其隐藏", "16 個すべて置いた数字を隠す",
    "16개를 모두 놓은 숫자는 숨기기", "Masquer un chiffre dès que les seize sont placés",
    "Eine Ziffer ausblenden, sobald alle sechzehn gesetzt sind", "Ocultar un número cuando estén colocados los dieciséis",
    "Ocultar um número quando os dezesseis estiverem colocados", "Nascondi una cifra quando tutte e sedici sono inserite",
    "Скрывать цифру, когда все шестнадцать расставлены", "إخفاء الرقم عند وضع الستة عشر كلها",
    "ซ่อนตัวเลขเมื่อวางครบทั้งสิบหกตัวแล้ว", "Ẩn số khi đã điền đủ mười sáu lần",
    "Sembunyikan angka jika keenam belasnya sudah terisi", "Számjegy elrejtése, ha mind a tizenhat a helyén van",
    "Ascunde o cifră când toate cele șaisprezece sunt puse")


# The puzzle analysis panel of the debug tools.
row("Type", "类型", "タイプ", "유형", "Type", "Typ", "Tipo", "Tipo", "Tipo", "Тип", "النوع", "ประเภท", "Loại", "Jenis", "Típus",
    "Tip")
row("Score", "分数", "スコア", "점수", "Score", "Punktzahl", "Puntuación", "Pontuação", "Punteggio", "Очки", "النتيجة", "คะแนน",
    "Điểm", "Skor", "Pontszám", "Scor")
row("Holes", "空格", "空きマス", "빈칸", "Cases vides", "Leere Felder", "Casillas vacías", "Casas vazias", "Caselle vuote",
    "Пустые клетки", "الخانات الفارغة", "ช่องว่าง", "Ô trống", "Kotak kosong", "Üres mezők", "Căsuțe goale")
row("Singles at start", "开局唯一数", "開始時のシングル", "시작 시 싱글", "Singletons au départ", "Singles zu Beginn",
    "Únicos al inicio", "Únicos no início", "Singoli all'inizio", "Одиночки в начале", "الأحاديات في البداية",
    "ซิงเกิลตอนเริ่ม", "Số đơn lúc đầu", "Tunggal di awal", "Egyesek kezdéskor", "Singulare la început")
row("Fewest singles", "最少唯一数", "最少シングル", "최소 싱글", "Singletons au minimum", "Wenigste Singles",
    "Mínimo de únicos", "Mínimo de únicos", "Minimo di singoli", "Меньше всего одиночек", "أقل عدد من الأحاديات",
    "ซิงเกิลน้อยที่สุด", "Ít số đơn nhất", "Tunggal paling sedikit", "Legkevesebb egyes", "Cele mai puține singulare")
row("Hardest technique", "最难技巧", "最難のテクニック", "가장 어려운 기법", "Technique la plus difficile",
    "Schwierigste Technik", "Técnica más difícil", "Técnica mais difícil", "Tecnica più difficile", "Самый сложный приём",
    "أصعب تقنية", "เทคนิคที่ยากที่สุด", "Kỹ thuật khó nhất", "Teknik tersulit", "Legnehezebb technika",
    "Cea mai grea tehnică")


# Plural forms: for a key shown with a count as its first argument, the text of each form a
# language needs beyond the key's own row ("one", "few", ... as the language's plural rules name
# them). A count whose form is not given here uses the row. English forms go to en.json.
P = {}


def plural(key, forms):
    assert key in T or key.startswith("Hint"), key
    for code, by_form in forms.items():
        for form, text in by_form.items():
            assert form in ("zero", "one", "two", "few", "many", "other"), (key, form)
            P.setdefault(code, {})["%s#%s" % (key, form)] = text


plural("Win {0} Daily Challenge Games", {
    "en": {"one": "Win {0} Daily Challenge Game"},
    "fr": {"one": "Gagner {0} défi du jour"},
    "de": {"one": "{0} Tagesherausforderung gewinnen"},
    "es": {"one": "Gana {0} desafío diario"},
    "pt": {"one": "Vença {0} desafio diário"},
    "it": {"one": "Vinci {0} sfida giornaliera"},
    "ro": {"one": "Câștigă {0} provocare zilnică", "other": "Câștigă {0} de provocări zilnice"},
})
plural("Win {0} Event Games", {
    "en": {"one": "Win {0} Event Game"},
    "fr": {"one": "Gagner {0} partie d'événement"},
    "de": {"one": "{0} Event-Spiel gewinnen"},
    "es": {"one": "Gana {0} partida del evento"},
    "pt": {"one": "Vença {0} jogo do evento"},
    "it": {"one": "Vinci {0} partita dell'evento"},
    "ro": {"one": "Câștigă {0} joc din eveniment", "other": "Câștigă {0} de jocuri din eveniment"},
})
plural("Win {0} Normal Games", {
    "en": {"one": "Win {0} Normal Game"},
    "fr": {"one": "Gagner {0} partie normale"},
    "de": {"one": "{0} normales Spiel gewinnen"},
    "es": {"one": "Gana {0} partida normal"},
    "pt": {"one": "Vença {0} jogo normal"},
    "it": {"one": "Vinci {0} partita normale"},
    "ro": {"one": "Câștigă {0} joc normal", "other": "Câștigă {0} de jocuri normale"},
})
plural("Watch {0} Video", {
    "en": {"other": "Watch {0} Videos"},
    "fr": {"other": "Regarder {0} vidéos"},
    "de": {"other": "{0} Videos ansehen"},
    "es": {"other": "Mira {0} vídeos"},
    "pt": {"other": "Assista a {0} vídeos"},
    "ro": {"few": "Urmărește {0} videoclipuri", "other": "Urmărește {0} de videoclipuri"},
    "ar": {"two": "شاهد {0} فيديوهين", "few": "شاهد {0} فيديوهات"},
})
plural("Play {0} more game(s) to unlock the garden", {
    "en": {"one": "Play {0} more game to unlock the garden", "other": "Play {0} more games to unlock the garden"},
    "fr": {"one": "Jouez encore {0} partie pour débloquer le jardin",
           "other": "Jouez encore {0} parties pour débloquer le jardin"},
    "de": {"one": "Spiele noch {0} Partie, um den Garten freizuschalten",
           "other": "Spiele noch {0} Partien, um den Garten freizuschalten"},
    "es": {"one": "Juega {0} partida más para desbloquear el jardín",
           "other": "Juega {0} partidas más para desbloquear el jardín"},
    "pt": {"one": "Jogue mais {0} partida para desbloquear o jardim",
           "other": "Jogue mais {0} partidas para desbloquear o jardim"},
    "it": {"one": "Gioca ancora {0} partita per sbloccare il giardino",
           "other": "Gioca ancora {0} partite per sbloccare il giardino"},
    "ru": {"one": "Сыграйте ещё {0} игру, чтобы открыть сад", "few": "Сыграйте ещё {0} игры, чтобы открыть сад",
           "many": "Сыграйте ещё {0} игр, чтобы открыть сад"},
    "ar": {"two": "العب {0} مباراتين أخريين لفتح الحديقة", "few": "العب {0} مباريات أخرى لفتح الحديقة"},
    "ro": {"one": "Mai joacă {0} joc pentru a debloca grădina", "few": "Mai joacă {0} jocuri pentru a debloca grădina",
           "other": "Mai joacă {0} de jocuri pentru a debloca grădina"},
})
plural("Watch video to get {0} free {1}!", {
    "fr": {"one": "Regardez une vidéo pour obtenir {0} {1} gratuit !"},
})
# The tool named in "Watch video to get {0} free {1}!" follows the count.
plural("Hint", {
    "en": {"other": "Hints"},
    "fr": {"other": "Indices"},
    "de": {"other": "Tipps"},
    "es": {"other": "Pistas"},
    "pt": {"other": "Dicas"},
    "it": {"other": "Suggerimenti"},
    "ru": {"few": "Подсказки", "many": "Подсказки"},
    "ar": {"two": "تلميحان", "few": "تلميحات", "many": "تلميحًا"},
    "ro": {"few": "Indicii", "other": "Indicii"},
})

# English texts whose key is misspelled: the key stays as the game has always used it.
for _key in ("{0} VIP Membership offers {1} subscription for {2} after {3} free trail,",
             "you can cancel the subscription before the free trail converts to the paid subscription, or you will be "
             "automatically renewed and charged every {0}."):
    assert _key in T, _key
    P.setdefault("en", {})[_key] = _key.replace("free trail", "free trial")

# One multiplication sign throughout: the keys written with a letter x read with the sign.
for _key in ("x3", "Collect x3") + tuple(k for k in T if "3*3" in k):
    assert _key in T, _key
    P.setdefault("en", {})[_key] = _key.replace("x3", "×3").replace("3*3", "3×3")


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "Configs", "Local",
                        "Languages")
    os.makedirs(root, exist_ok=True)
    for key, texts in T.items():
        assert "|" not in key, key
        for code in CODES:
            text = texts[code]
            assert "|" not in text, (key, code)
            # Placeholders must survive translation.
            for i in range(4):
                assert (("{%d}" % i) in key) == (("{%d}" % i) in text), (key, code)
    with open(os.path.join(root, "lan_init.json"), "w", encoding="utf-8") as f:
        json.dump({"lan_init": ["%d|%s" % lc for lc in LANGS]}, f, ensure_ascii=False, indent=1)
        f.write("\n")
    for code, forms in P.items():
        for key, text in forms.items():
            assert "|" not in text, (key, code)
            for i in range(4):
                assert (("{%d}" % i) in key) == (("{%d}" % i) in text), (key, code)
    for code in CODES:
        with open(os.path.join(root, code + ".json"), "w", encoding="utf-8") as f:
            lines = ["%s|%s" % (k, v[code]) for k, v in T.items()]
            lines += ["%s|%s" % (k, v) for k, v in P.get(code, {}).items()]
            json.dump({"resources": lines}, f, ensure_ascii=False, indent=1)
            f.write("\n")
    # English texts are their keys; its table holds only what a key cannot say itself.
    with open(os.path.join(root, "en.json"), "w", encoding="utf-8") as f:
        json.dump({"resources": ["%s|%s" % (k, v) for k, v in P.get("en", {}).items()]}, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print("wrote %d keys in %d tables" % (len(T), len(CODES)), file=sys.stderr)


if __name__ == "__main__":
    main()
