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
# The statistics page names its title and reset button by these two ids; in English they would
# show as written until the page uses the English texts as keys.
for _id, _key in (("sta_title", "Statistics"), ("sta_reset", "Reset")):
    T[_id] = dict(T[_key])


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
