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
row("We and our partners use your data to show ads that fit your interests. You can change this choice later in Settings.",
    "我们和合作伙伴会使用你的数据来展示符合你兴趣的广告。你之后可以在设置中更改此选择。",
    "当社とパートナーは、お客様の興味に合った広告を表示するためにデータを使用します。この選択は後から設定で変更できます。",
    "당사와 파트너는 회원님의 관심사에 맞는 광고를 보여 드리기 위해 데이터를 사용합니다. 이 선택은 나중에 설정에서 변경할 수 있습니다.",
    "Nos partenaires et nous utilisons vos données pour afficher des publicités adaptées à vos centres d'intérêt. "
    "Vous pourrez modifier ce choix plus tard dans les paramètres.",
    "Wir und unsere Partner verwenden deine Daten, um Werbung passend zu deinen Interessen anzuzeigen. "
    "Du kannst diese Auswahl später in den Einstellungen ändern.",
    "Nosotros y nuestros socios usamos tus datos para mostrar anuncios adaptados a tus intereses. "
    "Puedes cambiar esta opción más adelante en Ajustes.",
    "Nós e nossos parceiros usamos seus dados para mostrar anúncios de acordo com seus interesses. "
    "Você pode alterar essa escolha depois em Configurações.",
    "Noi e i nostri partner usiamo i tuoi dati per mostrarti annunci in linea con i tuoi interessi. "
    "Puoi modificare questa scelta in seguito nelle Impostazioni.",
    "Мы и наши партнёры используем ваши данные, чтобы показывать рекламу по вашим интересам. "
    "Этот выбор можно изменить позже в настройках.",
    "نستخدم نحن وشركاؤنا بياناتك لعرض إعلانات تناسب اهتماماتك. يمكنك تغيير هذا الاختيار لاحقًا من الإعدادات.",
    "เราและพาร์ทเนอร์ใช้ข้อมูลของคุณเพื่อแสดงโฆษณาที่ตรงกับความสนใจของคุณ คุณเปลี่ยนตัวเลือกนี้ได้ภายหลังในการตั้งค่า",
    "Chúng tôi và các đối tác sử dụng dữ liệu của bạn để hiển thị quảng cáo phù hợp với sở thích của bạn. "
    "Bạn có thể thay đổi lựa chọn này sau trong phần Cài đặt.",
    "Kami dan mitra kami menggunakan datamu untuk menampilkan iklan yang sesuai dengan minatmu. "
    "Kamu dapat mengubah pilihan ini nanti di Pengaturan.",
    "Mi és partnereink az adataidat arra használjuk, hogy az érdeklődésednek megfelelő hirdetéseket jelenítsünk meg. "
    "Ezt a döntést később a Beállításokban módosíthatod.",
    "Noi și partenerii noștri folosim datele tale pentru a afișa reclame potrivite intereselor tale. "
    "Poți schimba această opțiune mai târziu din Setări.")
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
    for code in CODES:
        with open(os.path.join(root, code + ".json"), "w", encoding="utf-8") as f:
            json.dump({"resources": ["%s|%s" % (k, v[code]) for k, v in T.items()]}, f, ensure_ascii=False, indent=1)
            f.write("\n")
    print("wrote %d keys in %d tables" % (len(T), len(CODES)), file=sys.stderr)


if __name__ == "__main__":
    main()
