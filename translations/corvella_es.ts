<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
    <context>
        <name>Alert</name>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
    </context>
    <context>
        <name>AmountField</name>
        <message>
            <source>Bill</source>
            <translation>Cuenta</translation>
        </message>
        <message>
            <source>Bill amount</source>
            <translation>Importe de la cuenta</translation>
        </message>
        <message>
            <source>Clear amount</source>
            <translation>Borrar el importe</translation>
        </message>
    </context>
    <context>
        <name>Calculator</name>
        <message>
            <source>Tip - %1</source>
            <comment>The tip label above the slider; %1 is the percentage with its sign as the user's locale writes it (15%).</comment>
            <translation>Propina – %1</translation>
        </message>
        <message>
            <source>Receipt | %1</source>
            <comment>The receipt's first line; %1 is the date.</comment>
            <translation>Recibo | %1</translation>
        </message>
        <message>
            <source>Subtotal: %1</source>
            <comment>A receipt line; %1 is the bill as typed, with its currency symbol.</comment>
            <translation>Subtotal: %1</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <comment>A receipt line; %1 is the tip label (Tip - 15%), %2 the tip's amount.</comment>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>Total: %1</source>
            <comment>A receipt line; %1 is the total bill.</comment>
            <translation>Total: %1</translation>
        </message>
        <message>
            <source>People: %1</source>
            <comment>A receipt line; %1 is the number of persons the bill is split between.</comment>
            <translation>Personas: %1</translation>
        </message>
        <message>
            <source>You Pay: %1</source>
            <comment>A receipt line; %1 is what each person pays.</comment>
            <translation>Cada uno paga: %1</translation>
        </message>
        <message>
            <source>Calculated using Corvella on the App Store:</source>
            <comment>The receipt's closing line; the store's address follows on the next line.</comment>
            <translation>Calculado con Corvella, disponible en la App Store:</translation>
        </message>
    </context>
    <context>
        <name>ClearButton</name>
        <message>
            <source>Clear</source>
            <translation>Borrar</translation>
        </message>
    </context>
    <context>
        <name>CalculatorPage</name>
        <message>
            <source>Tip</source>
            <translation>Propina</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Round total</source>
            <translation>Redondear el total</translation>
        </message>
        <message>
            <source>Tip per person</source>
            <translation>Propina por persona</translation>
        </message>
        <message>
            <source>Total per person</source>
            <translation>Total por persona</translation>
        </message>
        <message>
            <source>Round share</source>
            <translation>Redondear la parte</translation>
        </message>
        <message>
            <source>Round total down</source>
            <translation>Redondear el total hacia abajo</translation>
        </message>
        <message>
            <source>Round total up</source>
            <translation>Redondear el total hacia arriba</translation>
        </message>
        <message>
            <source>Round share down</source>
            <translation>Redondear la parte hacia abajo</translation>
        </message>
        <message>
            <source>Round share up</source>
            <translation>Redondear la parte hacia arriba</translation>
        </message>
    </context>
    <context>
        <name>SideMenuPage</name>
        <message>
            <source>Menu</source>
            <translation>Menú</translation>
        </message>
        <message>
            <source>Close menu</source>
            <translation>Cerrar el menú</translation>
        </message>
    </context>
    <context>
        <name>RatingInvitation</name>
        <message>
            <source>Enjoying %1?</source>
            <translation>¿Te gusta %1?</translation>
        </message>
        <message>
            <source>Tap Rate to tell others what you think of it on its store page.</source>
            <translation>Haz clic en «Valorar» para contar a otros qué te parece en su página de la tienda.</translation>
        </message>
        <message>
            <source>Not Now</source>
            <translation>Ahora no</translation>
        </message>
        <message>
            <source>Rate</source>
            <translation>Valorar</translation>
        </message>
    </context>
    <context>
        <name>Menu</name>
        <message>
            <source>Theme</source>
            <translation>Tema</translation>
        </message>
        <message>
            <source>Maximum Tip</source>
            <translation>Propina máxima</translation>
        </message>
        <message>
            <source>Maximum Split</source>
            <translation>Máximo de personas</translation>
        </message>
        <message>
            <source>Rate Us</source>
            <translation>Valóranos</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>Compartir</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>More Apps</source>
            <translation>Más apps</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>Política de privacidad</translation>
        </message>
        <message>
            <source>Terms Of Use</source>
            <translation>Condiciones de uso</translation>
        </message>
        <message>
            <source>Hey! I recommend you to download the best Corvella App.</source>
            <translation>¡Hola! Te recomiendo descargar Corvella, la mejor app.</translation>
        </message>
        <message>
            <source>Alert</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>Mail not setup, please set and try again.</source>
            <translation>No hay ninguna aplicación de correo configurada. Configura una y vuelve a intentarlo.</translation>
        </message>
        <message>
            <source>Select Maximum Tip</source>
            <translation>Elige la propina máxima</translation>
        </message>
        <message>
            <source>Select Maximum Split</source>
            <translation>Elige el máximo de personas</translation>
        </message>
    </context>
    <context>
        <name>MenuActions</name>
        <message>
            <source>%1 recommendation</source>
            <extracomment>The name a saved recommendation is offered under, before ".txt"; %1 is the app's name.</extracomment>
            <translation>Recomendación de %1</translation>
        </message>
    </context>
    <context>
        <name>NavigationBar</name>
        <message>
            <source>‹ Back</source>
            <translation>‹ Atrás</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
    </context>
    <context>
        <name>Onboarding</name>
        <message>
            <source>No more stressful bill-splitting</source>
            <translation>Se acabó el estrés de dividir la cuenta</translation>
        </message>
        <message>
            <source>Round off to the nearest dollar</source>
            <translation>Redondea a la unidad más cercana</translation>
        </message>
        <message>
            <source>Personalize app to your taste</source>
            <translation>Personaliza la app a tu gusto</translation>
        </message>
        <message>
            <source>Support us to grow </source>
            <translation>Ayúdanos a crecer </translation>
        </message>
        <message>
            <source>Simplifies dining out with friends by handling tip
calculation and bill splitting.</source>
            <translation>Simplifica las comidas con amigos calculando
la propina y dividiendo la cuenta.</translation>
        </message>
        <message>
            <source>Equally splits bills, even when the amount isn't
divisible, by rounding.</source>
            <translation>Divide la cuenta a partes iguales, aunque el importe
no sea divisible, redondeando.</translation>
        </message>
        <message>
            <source>Customize the app to reflect your unique style by
selecting from a variety of themed color schemes.</source>
            <translation>Adapta la app a tu estilo eligiendo
entre muchos temas de color.</translation>
        </message>
        <message>
            <source>Your review fuels our progress Rate us on the
App Store</source>
            <translation>Tu valoración impulsa nuestro progreso. Valóranos
en la App Store.</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Siguiente</translation>
        </message>
        <message>
            <source>Get Started</source>
            <translation>Empezar</translation>
        </message>
    </context>
    <context>
        <name>PersonStrip</name>
        <message>
            <source>Split between</source>
            <translation>Dividir entre</translation>
        </message>
        <message>
            <source>Persons</source>
            <translation>Personas</translation>
        </message>
        <message numerus="yes">
            <source>person(s)</source>
            <extracomment>Under the number of persons the bill is split between; the number itself stands above.</extracomment>
            <translation>
                <numerusform>persona</numerusform>
                <numerusform>personas</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln person(s)</source>
            <extracomment>What a screen reader says of the persons strip after its number: the persons counted, "3 persons".</extracomment>
            <translation>
                <numerusform>%Ln persona</numerusform>
                <numerusform>%Ln personas</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>LimitPickerDialog</name>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Seleccionar</translation>
        </message>
    </context>
    <context>
        <name>QGuiApplication</name>
        <message>
            <source>QT_LAYOUT_DIRECTION</source>
            <extracomment>"RTL" for a language written from right to left, "LTR" otherwise.</extracomment>
            <translation>LTR</translation>
        </message>
    </context>
    <context>
        <name>QuickActions</name>
        <message>
            <source>Change Theme</source>
            <translation>Cambiar tema</translation>
        </message>
        <message>
            <source>⚠️ Bugs or any issues?</source>
            <translation>⚠️ ¿Errores o problemas?</translation>
        </message>
        <message>
            <source>Let us know here!</source>
            <translation>¡Cuéntanoslo aquí!</translation>
        </message>
        <message>
            <source>Give us second chance!</source>
            <translation>¡Danos otra oportunidad!</translation>
        </message>
        <message>
            <source>😧 Don't remove our app!</source>
            <translation>😧 ¡No borres nuestra app!</translation>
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
            <translation>Aquí ya hay una carpeta llamada «%1». Elige otro nombre.</translation>
        </message>
        <message>
            <source>A file name can't contain “/”. Choose another name.</source>
            <translation>Un nombre de archivo no puede contener «/». Elige otro nombre.</translation>
        </message>
        <message>
            <source>This name is too long for a file. Choose a shorter one.</source>
            <translation>Este nombre es demasiado largo para un archivo. Elige uno más corto.</translation>
        </message>
        <message>
            <source>This folder is no longer there. Choose another one.</source>
            <translation>Esta carpeta ya no existe. Elige otra.</translation>
        </message>
        <message>
            <source>This folder is read-only. Choose another one.</source>
            <translation>Esta carpeta es de solo lectura. Elige otra.</translation>
        </message>
        <message>
            <source>“%1” could not be saved here, and nothing was changed. Try another folder.</source>
            <extracomment>Any other failure to write, a full disk for one; %1 is the file name, as "Lunch.txt".</extracomment>
            <translation>No se pudo guardar «%1» aquí y no se ha cambiado nada. Prueba otra carpeta.</translation>
        </message>
        <message>
            <source>Save as Text File</source>
            <translation>Guardar como archivo de texto</translation>
        </message>
        <message>
            <source>Name</source>
            <extracomment>Above the field for the saved file's name.</extracomment>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Name of the file</source>
            <translation>Nombre del archivo</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>Nombre del archivo</translation>
        </message>
        <message>
            <source>Folder</source>
            <extracomment>Above the folder the file is saved in.</extracomment>
            <translation>Carpeta</translation>
        </message>
        <message>
            <source>Enclosing folder</source>
            <extracomment>The button that goes up to the folder that holds the one shown.</extracomment>
            <translation>Carpeta superior</translation>
        </message>
        <message>
            <source>Saving in %1</source>
            <extracomment>What a screen reader says of the folder shown; %1 is its path, as "~/Documents".</extracomment>
            <translation>Se guardará en %1</translation>
        </message>
        <message>
            <source>Folders and text files</source>
            <translation>Carpetas y archivos de texto</translation>
        </message>
        <message>
            <source>Text file</source>
            <translation>Archivo de texto</translation>
        </message>
        <message>
            <source>No folders or text files here</source>
            <translation>No hay carpetas ni archivos de texto aquí</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Replace “%1”?</source>
            <extracomment>%1 is the name of the file that is already there, as "Lunch.txt".</extracomment>
            <translation>¿Reemplazar «%1»?</translation>
        </message>
        <message>
            <source>A file with this name is already in this folder. Replacing it overwrites what it holds.</source>
            <translation>Ya hay un archivo con este nombre en esta carpeta. Reemplazarlo sobrescribe su contenido.</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Reemplazar</translation>
        </message>
    </context>
    <context>
        <name>ShareSheet</name>
        <message>
            <source>Share</source>
            <translation>Compartir</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Save as text file…</source>
            <translation>Guardar como archivo de texto…</translation>
        </message>
        <message>
            <source>Send by e-mail</source>
            <translation>Enviar por correo</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>Main</name>
        <message>
            <source>Menu</source>
            <translation>Menú</translation>
        </message>
    </context>
    <context>
        <name>ThemePage</name>
        <message>
            <source>Themes</source>
            <translation>Temas</translation>
        </message>
    </context>
    <context>
        <name>Themes</name>
        <message>
            <source>Theme</source>
            <translation>Tema</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Predeterminado</translation>
        </message>
        <message>
            <source>Ocean Blue</source>
            <translation>Azul océano</translation>
        </message>
        <message>
            <source>Sanguine</source>
            <translation>Sanguina</translation>
        </message>
        <message>
            <source>Luscious Lime</source>
            <translation>Lima jugosa</translation>
        </message>
        <message>
            <source>Purple Lake</source>
            <translation>Lago púrpura</translation>
        </message>
        <message>
            <source>Fresh Papaya</source>
            <translation>Papaya fresca</translation>
        </message>
        <message>
            <source>Ultramarine</source>
            <translation>Ultramar</translation>
        </message>
        <message>
            <source>Pink Sugar</source>
            <translation>Azúcar rosa</translation>
        </message>
        <message>
            <source>Lemon Drizzle</source>
            <translation>Chorrito de limón</translation>
        </message>
        <message>
            <source>Victoria Purple</source>
            <translation>Púrpura Victoria</translation>
        </message>
        <message>
            <source>Spring Greens</source>
            <translation>Verdes de primavera</translation>
        </message>
        <message>
            <source>Mystic Mauve</source>
            <translation>Malva místico</translation>
        </message>
        <message>
            <source>Reflex Silver</source>
            <translation>Plata reflejo</translation>
        </message>
        <message>
            <source>Berry Smoothie</source>
            <translation>Batido de frutos rojos</translation>
        </message>
        <message>
            <source>New Leaf</source>
            <translation>Hoja nueva</translation>
        </message>
        <message>
            <source>Pixie Dust</source>
            <translation>Polvo de hada</translation>
        </message>
        <message>
            <source>Fizzy Peach</source>
            <translation>Melocotón burbujeante</translation>
        </message>
        <message>
            <source>Sweet Dream</source>
            <translation>Dulce sueño</translation>
        </message>
        <message>
            <source>Firebrick</source>
            <translation>Ladrillo</translation>
        </message>
        <message>
            <source>Wrought Iron</source>
            <translation>Hierro forjado</translation>
        </message>
        <message>
            <source>Deep Sea</source>
            <translation>Mar profundo</translation>
        </message>
        <message>
            <source>Coastal Breeze</source>
            <translation>Brisa costera</translation>
        </message>
        <message>
            <source>Evening Delight</source>
            <translation>Delicia nocturna</translation>
        </message>
    </context>
    <context>
        <name>TipRow</name>
        <message>
            <source>max %1</source>
            <extracomment>Beside the tip label; %1 is the slider's maximum with its percent sign, as "30%".</extracomment>
            <translation>máx. %1</translation>
        </message>
        <message>
            <source>Maximum tip %1</source>
            <extracomment>Read by a screen reader; %1 is the slider's maximum with its percent sign, as "30%".</extracomment>
            <translation>Propina máxima %1</translation>
        </message>
        <message>
            <source>Tip percentage</source>
            <translation>Porcentaje de propina</translation>
        </message>
    </context>
    <context>
        <name>TopBar</name>
        <message>
            <source>Menu</source>
            <translation>Menú</translation>
        </message>
        <message>
            <source>Share receipt</source>
            <translation>Compartir el recibo</translation>
        </message>
    </context>
    <context>
        <name>UpdatePrompt</name>
        <message>
            <source>"Corvella" needs to be updated</source>
            <translation>«Corvella» necesita actualizarse</translation>
        </message>
        <message>
            <source>To continue with the app, please update to latest app; we have resolved some critical issues.</source>
            <translation>Para seguir usando la app, actualízala a la última versión; hemos resuelto algunos problemas importantes.</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Actualizar</translation>
        </message>
    </context>
    <context>
        <name>corvella::Calculator</name>
        <message>
            <source>Receipt %1</source>
            <extracomment>The name a saved receipt is offered under, before ".txt"; %1 is the receipt's date as 2026-12-16.</extracomment>
            <translation>Recibo %1</translation>
        </message>
    </context>
    <context>
        <name>corvella::QmlPresenter</name>
        <message>
            <source>Shared text</source>
            <extracomment>The name a saved share is offered under when it brings none, before ".txt".</extracomment>
            <translation>Texto compartido</translation>
        </message>
    </context>
</TS>
