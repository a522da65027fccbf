<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
    <context>
        <name>Alert</name>
        <message>
            <source>OK</source>
            <translation>حسنًا</translation>
        </message>
    </context>
    <context>
        <name>AmountField</name>
        <message>
            <source>Bill</source>
            <translation>الفاتورة</translation>
        </message>
        <message>
            <source>Bill amount</source>
            <translation>مبلغ الفاتورة</translation>
        </message>
        <message>
            <source>Clear amount</source>
            <translation>مسح المبلغ</translation>
        </message>
    </context>
    <context>
        <name>Calculator</name>
        <message>
            <source>Tip - %1</source>
            <comment>The tip label above the slider; %1 is the percentage with its sign as the user's locale writes it (15%).</comment>
            <translation>الإكرامية – %1</translation>
        </message>
        <message>
            <source>Receipt | %1</source>
            <comment>The receipt's first line; %1 is the date.</comment>
            <translation>إيصال | %1</translation>
        </message>
        <message>
            <source>Subtotal: %1</source>
            <comment>A receipt line; %1 is the bill as typed, with its currency symbol.</comment>
            <translation>المجموع الفرعي: %1</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <comment>A receipt line; %1 is the tip label (Tip - 15%), %2 the tip's amount.</comment>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>Total: %1</source>
            <comment>A receipt line; %1 is the total bill.</comment>
            <translation>الإجمالي: %1</translation>
        </message>
        <message>
            <source>People: %1</source>
            <comment>A receipt line; %1 is the number of persons the bill is split between.</comment>
            <translation>عدد الأشخاص: %1</translation>
        </message>
        <message>
            <source>You Pay: %1</source>
            <comment>A receipt line; %1 is what each person pays.</comment>
            <translation>يدفع كل شخص: %1</translation>
        </message>
        <message>
            <source>Calculated using Corvella on the App Store:</source>
            <comment>The receipt's closing line; the store's address follows on the next line.</comment>
            <translation>حُسبت باستخدام Corvella من App Store:</translation>
        </message>
    </context>
    <context>
        <name>ClearButton</name>
        <message>
            <source>Clear</source>
            <translation>مسح</translation>
        </message>
    </context>
    <context>
        <name>CalculatorPage</name>
        <message>
            <source>Tip</source>
            <translation>الإكرامية</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>الإجمالي</translation>
        </message>
        <message>
            <source>Round total</source>
            <translation>تقريب الإجمالي</translation>
        </message>
        <message>
            <source>Tip per person</source>
            <translation>الإكرامية لكل شخص</translation>
        </message>
        <message>
            <source>Total per person</source>
            <translation>الإجمالي لكل شخص</translation>
        </message>
        <message>
            <source>Round share</source>
            <translation>تقريب الحصة</translation>
        </message>
        <message>
            <source>Round total down</source>
            <translation>تقريب الإجمالي للأسفل</translation>
        </message>
        <message>
            <source>Round total up</source>
            <translation>تقريب الإجمالي للأعلى</translation>
        </message>
        <message>
            <source>Round share down</source>
            <translation>تقريب الحصة للأسفل</translation>
        </message>
        <message>
            <source>Round share up</source>
            <translation>تقريب الحصة للأعلى</translation>
        </message>
    </context>
    <context>
        <name>SideMenuPage</name>
        <message>
            <source>Menu</source>
            <translation>القائمة</translation>
        </message>
        <message>
            <source>Close menu</source>
            <translation>إغلاق القائمة</translation>
        </message>
    </context>
    <context>
        <name>RatingInvitation</name>
        <message>
            <source>Enjoying %1?</source>
            <translation>هل يعجبك %1؟</translation>
        </message>
        <message>
            <source>Tap Rate to tell others what you think of it on its store page.</source>
            <translation>اضغط «تقييم» لتخبر الآخرين برأيك فيه على صفحته في المتجر.</translation>
        </message>
        <message>
            <source>Not Now</source>
            <translation>ليس الآن</translation>
        </message>
        <message>
            <source>Rate</source>
            <translation>تقييم</translation>
        </message>
    </context>
    <context>
        <name>Menu</name>
        <message>
            <source>Theme</source>
            <translation>السمة</translation>
        </message>
        <message>
            <source>Maximum Tip</source>
            <translation>الحد الأقصى للإكرامية</translation>
        </message>
        <message>
            <source>Maximum Split</source>
            <translation>الحد الأقصى لعدد الأشخاص</translation>
        </message>
        <message>
            <source>Rate Us</source>
            <translation>قيّمنا</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>مشاركة</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>مساعدة</translation>
        </message>
        <message>
            <source>More Apps</source>
            <translation>تطبيقات أخرى</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>سياسة الخصوصية</translation>
        </message>
        <message>
            <source>Terms Of Use</source>
            <translation>شروط الاستخدام</translation>
        </message>
        <message>
            <source>Hey! I recommend you to download the best Corvella App.</source>
            <translation>مرحبًا! أنصحك بتنزيل تطبيق Corvella، فهو الأفضل.</translation>
        </message>
        <message>
            <source>Alert</source>
            <translation>تنبيه</translation>
        </message>
        <message>
            <source>Mail not setup, please set and try again.</source>
            <translation>لا يوجد تطبيق بريد مُعدّ. يُرجى إعداد تطبيق للبريد والمحاولة مرة أخرى.</translation>
        </message>
        <message>
            <source>Select Maximum Tip</source>
            <translation>اختر الحد الأقصى للإكرامية</translation>
        </message>
        <message>
            <source>Select Maximum Split</source>
            <translation>اختر الحد الأقصى لعدد الأشخاص</translation>
        </message>
    </context>
    <context>
        <name>MenuActions</name>
        <message>
            <source>%1 recommendation</source>
            <extracomment>The name a saved recommendation is offered under, before ".txt"; %1 is the app's name.</extracomment>
            <translation>توصية %1</translation>
        </message>
    </context>
    <context>
        <name>NavigationBar</name>
        <message>
            <source>‹ Back</source>
            <translation>‹ رجوع</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
    </context>
    <context>
        <name>Onboarding</name>
        <message>
            <source>No more stressful bill-splitting</source>
            <translation>وداعًا لعناء تقسيم الفاتورة</translation>
        </message>
        <message>
            <source>Round off to the nearest dollar</source>
            <translation>التقريب إلى أقرب وحدة</translation>
        </message>
        <message>
            <source>Personalize app to your taste</source>
            <translation>خصّص التطبيق على ذوقك</translation>
        </message>
        <message>
            <source>Support us to grow </source>
            <translation>ادعمنا لننمو </translation>
        </message>
        <message>
            <source>Simplifies dining out with friends by handling tip
calculation and bill splitting.</source>
            <translation>يسهّل الخروج مع الأصدقاء بحساب الإكرامية
وتقسيم الفاتورة.</translation>
        </message>
        <message>
            <source>Equally splits bills, even when the amount isn't
divisible, by rounding.</source>
            <translation>يقسّم الفاتورة بالتساوي بالتقريب، حتى إن لم
يقبل المبلغ القسمة.</translation>
        </message>
        <message>
            <source>Customize the app to reflect your unique style by
selecting from a variety of themed color schemes.</source>
            <translation>اجعل التطبيق يعكس أسلوبك باختيار
سمة من بين ألوان كثيرة.</translation>
        </message>
        <message>
            <source>Your review fuels our progress Rate us on the
App Store</source>
            <translation>تقييمك يدفعنا إلى الأمام. قيّمنا
في App Store.</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>التالي</translation>
        </message>
        <message>
            <source>Get Started</source>
            <translation>لنبدأ</translation>
        </message>
    </context>
    <context>
        <name>PersonStrip</name>
        <message>
            <source>Split between</source>
            <translation>التقسيم على</translation>
        </message>
        <message>
            <source>Persons</source>
            <translation>الأشخاص</translation>
        </message>
        <message numerus="yes">
            <source>person(s)</source>
            <extracomment>Under the number of persons the bill is split between; the number itself stands above.</extracomment>
            <translation>
                <numerusform>شخص</numerusform>
                <numerusform>شخص</numerusform>
                <numerusform>شخصان</numerusform>
                <numerusform>أشخاص</numerusform>
                <numerusform>شخصًا</numerusform>
                <numerusform>شخص</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln person(s)</source>
            <extracomment>What a screen reader says of the persons strip after its number: the persons counted, "3 persons".</extracomment>
            <translation>
                <numerusform>%Ln شخص</numerusform>
                <numerusform>شخص واحد</numerusform>
                <numerusform>شخصان</numerusform>
                <numerusform>%Ln أشخاص</numerusform>
                <numerusform>%Ln شخصًا</numerusform>
                <numerusform>%Ln شخص</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>LimitPickerDialog</name>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>اختيار</translation>
        </message>
    </context>
    <context>
        <name>QGuiApplication</name>
        <message>
            <source>QT_LAYOUT_DIRECTION</source>
            <extracomment>"RTL" for a language written from right to left, "LTR" otherwise.</extracomment>
            <translation>RTL</translation>
        </message>
    </context>
    <context>
        <name>QuickActions</name>
        <message>
            <source>Change Theme</source>
            <translation>تغيير السمة</translation>
        </message>
        <message>
            <source>⚠️ Bugs or any issues?</source>
            <translation>⚠️ أخطاء أو مشكلات؟</translation>
        </message>
        <message>
            <source>Let us know here!</source>
            <translation>أخبرنا هنا!</translation>
        </message>
        <message>
            <source>Give us second chance!</source>
            <translation>امنحنا فرصة ثانية!</translation>
        </message>
        <message>
            <source>😧 Don't remove our app!</source>
            <translation>😧 لا تحذف تطبيقنا!</translation>
        </message>
    </context>
    <context>
        <name>ResultAmount</name>
        <message>
            <source>%1: %2</source>
            <extracomment>A result read out by a screen reader: %1 is its caption ("Tip"), %2 the amount.</extracomment>
            <translation>%1: %2</translation>
        </message>
    </context>
    <context>
        <name>SaveDialog</name>
        <message>
            <source>A folder here is already called “%1”. Choose another name.</source>
            <extracomment>%1 is the file name typed, as "Lunch.txt".</extracomment>
            <translation>يوجد هنا مجلد باسم «%1». اختر اسمًا آخر.</translation>
        </message>
        <message>
            <source>A file name can't contain “/”. Choose another name.</source>
            <translation>لا يمكن أن يحتوي اسم الملف على «/». اختر اسمًا آخر.</translation>
        </message>
        <message>
            <source>This name is too long for a file. Choose a shorter one.</source>
            <translation>هذا الاسم طويل جدًا لملف. اختر اسمًا أقصر.</translation>
        </message>
        <message>
            <source>This folder is no longer there. Choose another one.</source>
            <translation>لم يعد هذا المجلد موجودًا. اختر مجلدًا آخر.</translation>
        </message>
        <message>
            <source>This folder is read-only. Choose another one.</source>
            <translation>هذا المجلد للقراءة فقط. اختر مجلدًا آخر.</translation>
        </message>
        <message>
            <source>“%1” could not be saved here, and nothing was changed. Try another folder.</source>
            <extracomment>Any other failure to write, a full disk for one; %1 is the file name, as "Lunch.txt".</extracomment>
            <translation>تعذّر حفظ «%1» هنا، ولم يتغير شيء. جرّب مجلدًا آخر.</translation>
        </message>
        <message>
            <source>Save as Text File</source>
            <translation>حفظ كملف نصي</translation>
        </message>
        <message>
            <source>Name</source>
            <extracomment>Above the field for the saved file's name.</extracomment>
            <translation>الاسم</translation>
        </message>
        <message>
            <source>Name of the file</source>
            <translation>اسم الملف</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>اسم الملف</translation>
        </message>
        <message>
            <source>Folder</source>
            <extracomment>Above the folder the file is saved in.</extracomment>
            <translation>المجلد</translation>
        </message>
        <message>
            <source>Enclosing folder</source>
            <extracomment>The button that goes up to the folder that holds the one shown.</extracomment>
            <translation>المجلد الأعلى</translation>
        </message>
        <message>
            <source>Saving in %1</source>
            <extracomment>What a screen reader says of the folder shown; %1 is its path, as "~/Documents".</extracomment>
            <translation>الحفظ في %1</translation>
        </message>
        <message>
            <source>Folders and text files</source>
            <translation>المجلدات والملفات النصية</translation>
        </message>
        <message>
            <source>Text file</source>
            <translation>ملف نصي</translation>
        </message>
        <message>
            <source>No folders or text files here</source>
            <translation>لا توجد مجلدات أو ملفات نصية هنا</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <source>Replace “%1”?</source>
            <extracomment>%1 is the name of the file that is already there, as "Lunch.txt".</extracomment>
            <translation>استبدال «%1»؟</translation>
        </message>
        <message>
            <source>A file with this name is already in this folder. Replacing it overwrites what it holds.</source>
            <translation>يوجد ملف بهذا الاسم في هذا المجلد. استبداله يكتب فوق محتواه.</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>استبدال</translation>
        </message>
    </context>
    <context>
        <name>ShareSheet</name>
        <message>
            <source>Share</source>
            <translation>مشاركة</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>نسخ</translation>
        </message>
        <message>
            <source>Save as text file…</source>
            <translation>حفظ كملف نصي…</translation>
        </message>
        <message>
            <source>Send by e-mail</source>
            <translation>إرسال بالبريد الإلكتروني</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
    </context>
    <context>
        <name>Main</name>
        <message>
            <source>Menu</source>
            <translation>القائمة</translation>
        </message>
    </context>
    <context>
        <name>ThemePage</name>
        <message>
            <source>Themes</source>
            <translation>السمات</translation>
        </message>
    </context>
    <context>
        <name>Themes</name>
        <message>
            <source>Theme</source>
            <translation>السمة</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>الافتراضي</translation>
        </message>
        <message>
            <source>Ocean Blue</source>
            <translation>أزرق المحيط</translation>
        </message>
        <message>
            <source>Sanguine</source>
            <translation>قاني</translation>
        </message>
        <message>
            <source>Luscious Lime</source>
            <translation>ليموني شهي</translation>
        </message>
        <message>
            <source>Purple Lake</source>
            <translation>بحيرة أرجوانية</translation>
        </message>
        <message>
            <source>Fresh Papaya</source>
            <translation>بابايا طازجة</translation>
        </message>
        <message>
            <source>Ultramarine</source>
            <translation>لازوردي</translation>
        </message>
        <message>
            <source>Pink Sugar</source>
            <translation>سكر وردي</translation>
        </message>
        <message>
            <source>Lemon Drizzle</source>
            <translation>رذاذ الليمون</translation>
        </message>
        <message>
            <source>Victoria Purple</source>
            <translation>أرجواني فيكتوريا</translation>
        </message>
        <message>
            <source>Spring Greens</source>
            <translation>خضرة الربيع</translation>
        </message>
        <message>
            <source>Mystic Mauve</source>
            <translation>بنفسجي غامض</translation>
        </message>
        <message>
            <source>Reflex Silver</source>
            <translation>فضي لامع</translation>
        </message>
        <message>
            <source>Berry Smoothie</source>
            <translation>سموذي التوت</translation>
        </message>
        <message>
            <source>New Leaf</source>
            <translation>ورقة جديدة</translation>
        </message>
        <message>
            <source>Pixie Dust</source>
            <translation>غبار الجنيات</translation>
        </message>
        <message>
            <source>Fizzy Peach</source>
            <translation>خوخ فوّار</translation>
        </message>
        <message>
            <source>Sweet Dream</source>
            <translation>حلم جميل</translation>
        </message>
        <message>
            <source>Firebrick</source>
            <translation>أحمر طوبي</translation>
        </message>
        <message>
            <source>Wrought Iron</source>
            <translation>حديد مطاوع</translation>
        </message>
        <message>
            <source>Deep Sea</source>
            <translation>أعماق البحر</translation>
        </message>
        <message>
            <source>Coastal Breeze</source>
            <translation>نسيم الساحل</translation>
        </message>
        <message>
            <source>Evening Delight</source>
            <translation>بهجة المساء</translation>
        </message>
    </context>
    <context>
        <name>TipRow</name>
        <message>
            <source>max %1</source>
            <extracomment>Beside the tip label; %1 is the slider's maximum with its percent sign, as "30%".</extracomment>
            <translation>حتى %1</translation>
        </message>
        <message>
            <source>Maximum tip %1</source>
            <extracomment>Read by a screen reader; %1 is the slider's maximum with its percent sign, as "30%".</extracomment>
            <translation>الحد الأقصى للإكرامية %1</translation>
        </message>
        <message>
            <source>Tip percentage</source>
            <translation>نسبة الإكرامية</translation>
        </message>
    </context>
    <context>
        <name>TopBar</name>
        <message>
            <source>Menu</source>
            <translation>القائمة</translation>
        </message>
        <message>
            <source>Share receipt</source>
            <translation>مشاركة الإيصال</translation>
        </message>
    </context>
    <context>
        <name>UpdatePrompt</name>
        <message>
            <source>"Corvella" needs to be updated</source>
            <translation>يجب تحديث «Corvella»</translation>
        </message>
        <message>
            <source>To continue with the app, please update to latest app; we have resolved some critical issues.</source>
            <translation>لمتابعة استخدام التطبيق، يُرجى التحديث إلى أحدث إصدار؛ فقد أصلحنا بعض المشكلات المهمة.</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>تحديث</translation>
        </message>
    </context>
    <context>
        <name>corvella::Calculator</name>
        <message>
            <source>Receipt %1</source>
            <extracomment>The name a saved receipt is offered under, before ".txt"; %1 is the receipt's date as 2026-12-16.</extracomment>
            <translation>إيصال %1</translation>
        </message>
    </context>
    <context>
        <name>corvella::QmlPresenter</name>
        <message>
            <source>Shared text</source>
            <extracomment>The name a saved share is offered under when it brings none, before ".txt".</extracomment>
            <translation>النص المُشارَك</translation>
        </message>
    </context>
</TS>
