<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licencias</translation>
    </message>
</context>
<context>
    <name>AbstractUHFWorker</name>
    <message>
        <source>the error code is: 0x</source>
        <translation>el código de error es: 0x</translation>
    </message>
    <message>
        <source>kill open error.</source>
        <translation>error al abrir la zona kill.</translation>
    </message>
    <message>
        <source>kill lock error.</source>
        <translation>error al bloquear la zona kill.</translation>
    </message>
    <message>
        <source>kill lock permanently error.</source>
        <translation>error al bloquear permanentemente la zona kill.</translation>
    </message>
    <message>
        <source>kill unlock permanently error.</source>
        <translation>error al desbloquear permanentemente la zona kill.</translation>
    </message>
    <message>
        <source>access open error.</source>
        <translation>error al abrir la zona de acceso.</translation>
    </message>
    <message>
        <source>access lock error.</source>
        <translation>error al bloquear la zona de acceso.</translation>
    </message>
    <message>
        <source>access lock permanently error.</source>
        <translation>error al bloquear permanentemente la zona de acceso.</translation>
    </message>
    <message>
        <source>access unlock permanently error.</source>
        <translation>error al desbloquear permanentemente la zona de acceso.</translation>
    </message>
    <message>
        <source>epc open error.</source>
        <translation>error al abrir la zona EPC.</translation>
    </message>
    <message>
        <source>epc lock error.</source>
        <translation>error al bloquear la zona EPC.</translation>
    </message>
    <message>
        <source>epc lock permanently error.</source>
        <translation>error al bloquear permanentemente la zona EPC.</translation>
    </message>
    <message>
        <source>epc unlock permanently error.</source>
        <translation>error al desbloquear permanentemente la zona EPC.</translation>
    </message>
    <message>
        <source>TID open error.</source>
        <translation>error al abrir la zona TID.</translation>
    </message>
    <message>
        <source>TID lock error.</source>
        <translation>error al bloquear la zona TID.</translation>
    </message>
    <message>
        <source>TID lock permanently error.</source>
        <translation>error al bloquear permanentemente la zona TID.</translation>
    </message>
    <message>
        <source>TID unlock permanently error.</source>
        <translation>error al desbloquear permanentemente la zona TID.</translation>
    </message>
    <message>
        <source>user open error.</source>
        <translation>error al abrir la zona de usuario.</translation>
    </message>
    <message>
        <source>user lock error.</source>
        <translation>error al bloquear la zona de usuario.</translation>
    </message>
    <message>
        <source>user lock permanently error.</source>
        <translation>error al bloquear permanentemente la zona de usuario.</translation>
    </message>
    <message>
        <source>user unlock permanently error.</source>
        <translation>error al desbloquear permanentemente la zona de usuario.</translation>
    </message>
</context>
<context>
    <name>AlignmentBar</name>
    <message>
        <source>horizontal-distribution equally</source>
        <translation>Distribuir horizontalmente</translation>
    </message>
    <message>
        <source>vertical-distribution equally.</source>
        <translation>Distribuir verticalmente.</translation>
    </message>
    <message>
        <source>align left.</source>
        <translation>Alinear a la izquierda.</translation>
    </message>
    <message>
        <source>align horizontal center.</source>
        <translation>Centrar horizontalmente.</translation>
    </message>
    <message>
        <source>align right.</source>
        <translation>Alinear a la derecha.</translation>
    </message>
    <message>
        <source>align top.</source>
        <translation>Alinear arriba.</translation>
    </message>
    <message>
        <source>align vertical center.</source>
        <translation>Centrar verticalmente.</translation>
    </message>
    <message>
        <source>align bottom.</source>
        <translation>Alinear abajo.</translation>
    </message>
</context>
<context>
    <name>BackgroundContainer</name>
    <message>
        <source>Print Background</source>
        <translation>Imprimir fondo</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Default Folder</source>
        <translation>Carpeta predeterminada</translation>
    </message>
    <message>
        <source>User Folder</source>
        <translation>Carpeta de usuario</translation>
    </message>
    <message>
        <source>White Color</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>More Color</source>
        <translation>Más colores</translation>
    </message>
    <message>
        <source>Select Background Image Directory</source>
        <translation>Seleccionar carpeta de imágenes de fondo</translation>
    </message>
</context>
<context>
    <name>BarcodeCounterPart</name>
    <message>
        <source>Value should not be larger than Max value.</source>
        <translation>El valor no debe ser mayor que el valor máximo.</translation>
    </message>
    <message>
        <source>Value should not be smaller than Min value.</source>
        <translation>El valor no debe ser menor que el valor mínimo.</translation>
    </message>
    <message>
        <source>Min value should not be larger than Max value.</source>
        <translation>El valor mínimo no debe ser mayor que el máximo.</translation>
    </message>
    <message>
        <source>Max value should not be smaller than Min value.</source>
        <translation>El valor máximo no debe ser menor que el mínimo.</translation>
    </message>
</context>
<context>
    <name>BarcodePart</name>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>height(mm)</source>
        <translation>alto (mm)</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>KeyBoard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>Tipo de código de barras</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>x(mm)</source>
        <translation>x (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Data Source</source>
        <translation>Origen de datos</translation>
    </message>
</context>
<context>
    <name>BatchPrintMonitorDialog</name>
    <message>
        <source>Batch Printing...</source>
        <translation>Impresión por lotes...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Escribiendo...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Imprimiendo...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Stopping ...</source>
        <translation>Deteniendo ...</translation>
    </message>
</context>
<context>
    <name>BlockEditDlg</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Hex:</source>
        <translation>Hex:</translation>
    </message>
    <message>
        <source>General Purpose Byte</source>
        <translation>Byte de uso general</translation>
    </message>
    <message>
        <source>Key A:</source>
        <translation>Clave A:</translation>
    </message>
    <message>
        <source>Key B:</source>
        <translation>Clave B:</translation>
    </message>
    <message>
        <source>Access Condition:</source>
        <translation>Condición de acceso:</translation>
    </message>
    <message>
        <source>GPB:</source>
        <translation>GPB:</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>%1 still shows the zeros the card reads in its place. Writing makes 000000000000 the key. Write it?</source>
        <translation>%1 todavía muestra los ceros que la tarjeta lee en su lugar. Al escribir, 000000000000 pasa a ser la clave. ¿Escribir?</translation>
    </message>
    <message>
        <source>Invalid Data.</source>
        <translation>Datos no válidos.</translation>
    </message>
    <message>
        <source>invalid data.</source>
        <translation>datos no válidos.</translation>
    </message>
    <message>
        <source>These access bytes do not agree with their inverted copies: the card would lock the sector for good. Nothing was written.</source>
        <translation>Estos bytes de acceso no coinciden con sus copias invertidas: la tarjeta bloquearía el sector para siempre. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>Key A</source>
        <translation>Clave A</translation>
    </message>
    <message>
        <source>Key B</source>
        <translation>Clave B</translation>
    </message>
</context>
<context>
    <name>BottomToolPagePrint</name>
    <message>
        <source>Design</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Zoon In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoon Out</source>
        <translation>Alejar</translation>
    </message>
</context>
<context>
    <name>BrowseWidget</name>
    <message>
        <source>Local Database</source>
        <translation>Base de datos local</translation>
    </message>
    <message>
        <source>./PL database.xls</source>
        <translation>./PL database.xls</translation>
    </message>
    <message>
        <source>Failed to export database!</source>
        <translation>¡Error al exportar la base de datos!</translation>
    </message>
    <message>
        <source>The provider was not found.
The program may not be installed correctly</source>
        <translation>No se encontró el proveedor.
Es posible que el programa no esté instalado correctamente</translation>
    </message>
    <message>
        <source>Carry Out</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>The file has been exported, is it open now？</source>
        <translation>El archivo se ha exportado. ¿Abrirlo ahora?</translation>
    </message>
    <message>
        <source>Exel file(*.xls *.xlsx *.accdb *.sqlite)</source>
        <translation>Archivo de Excel (*.xls *.xlsx *.accdb *.sqlite)</translation>
    </message>
    <message>
        <source>Import %1 ?</source>
        <translation>¿Importar %1?</translation>
    </message>
    <message>
        <source>Failed to import!</source>
        <translation>¡Error al importar!</translation>
    </message>
    <message>
        <source>Please try the following.
.Disconnect other connections to the database file and close.
.Ensure database file attributes are not read-only.
.Save the extension of the Excel file,&apos;xlsx&apos; as &apos;xls&apos; format.
.Ensure that the database driver is installed correctly.</source>
        <translation>Pruebe lo siguiente.
.Desconecte otras conexiones al archivo de base de datos y ciérrelo.
.Asegúrese de que el archivo de base de datos no sea de solo lectura.
.Guarde el archivo de Excel con extensión &apos;xlsx&apos; en formato &apos;xls&apos;.
.Asegúrese de que el controlador de base de datos esté instalado correctamente.</translation>
    </message>
    <message>
        <source>Column name or Table name should contain 
 Chinese characters,English letters, 
 Digits, underline only, and not be empty!</source>
        <translation>El nombre de columna o de tabla solo debe contener 
 caracteres chinos, letras latinas, 
 dígitos y guiones bajos, y no estar vacío.</translation>
    </message>
    <message>
        <source>Inserting database failed!</source>
        <translation>¡Error al insertar en la base de datos!</translation>
    </message>
    <message>
        <source>Edit table data</source>
        <translation>Editar datos de la tabla</translation>
    </message>
    <message>
        <source>If you want to edit the table data,
please unlock it.</source>
        <translation>Para editar los datos de la tabla,
desbloquéela.</translation>
    </message>
    <message>
        <source>Only Excel workbooks (.xls, .xlsx), Access databases (.accdb) 
and SQLite databases (.sqlite) can be imported.</source>
        <translation>Solo se pueden importar libros de Excel (.xls, .xlsx), bases de datos de Access (.accdb) 
y bases de datos SQLite (.sqlite).</translation>
    </message>
    <message>
        <source>The table already has a column named &quot;%1&quot;.</source>
        <translation>La tabla ya tiene una columna llamada «%1».</translation>
    </message>
    <message>
        <source>The table &quot;%1&quot; has %2 records in %3 columns; a sheet of an %4 file holds at most %5 records in %6 columns. Nothing was written.</source>
        <translation>La tabla «%1» tiene %2 registros en %3 columnas; una hoja de un archivo %4 admite como máximo %5 registros en %6 columnas. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>The file has been exported. A workbook cell holds no picture, so these picture columns are empty in it: %1.
Open it now?</source>
        <translation>El archivo se ha exportado. Una celda de libro no admite imágenes, así que estas columnas de imagen quedan vacías en él: %1.
¿Abrirlo ahora?</translation>
    </message>
</context>
<context>
    <name>CameraDialog</name>
    <message>
        <source>Camera Capture</source>
        <translation>Captura de cámara</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Face Detect</source>
        <translation>Detección de rostro</translation>
    </message>
    <message>
        <source>Photo Enhance</source>
        <translation>Mejora de foto</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Export image</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Export As An Image</source>
        <translation>Exportar como imagen</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Reload Img.</source>
        <translation>Recargar imagen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Send to Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Raise up</source>
        <translation>Subir un nivel</translation>
    </message>
    <message>
        <source>Lower Down</source>
        <translation>Bajar un nivel</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>All Supported Formats(*.bmp *.png *.jpg)</source>
        <translation>Todos los formatos admitidos (*.bmp *.png *.jpg)</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Database:</source>
        <translation>Base de datos:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>CardAddFirst</name>
    <message>
        <source>Add A New Card</source>
        <translation>Añadir una tarjeta nueva</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
</context>
<context>
    <name>CardFolder</name>
    <message>
        <source>Nothing to show</source>
        <translation>Nada que mostrar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
</context>
<context>
    <name>CardFormatContainer</name>
    <message>
        <source>Size(mm):</source>
        <translation>Tamaño (mm):</translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Tipo: </translation>
    </message>
    <message>
        <source>Card Settings</source>
        <translation>Configuración de la tarjeta</translation>
    </message>
    <message>
        <source>Overlayers:</source>
        <translation>Capas de overlay:</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
</context>
<context>
    <name>CardInfoExpandable</name>
    <message>
        <source>Card Database Info</source>
        <translation>Información de base de datos de la tarjeta</translation>
    </message>
    <message>
        <source>Database: </source>
        <translation>Base de datos: </translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Actual:</translation>
    </message>
    <message>
        <source>Binded</source>
        <translation>Vinculado</translation>
    </message>
    <message>
        <source>Unbound.</source>
        <translation>No vinculado.</translation>
    </message>
    <message>
        <source>Unbound</source>
        <translation>No vinculado</translation>
    </message>
</context>
<context>
    <name>CardPrinterPQ5X</name>
    <message>
        <source>The printer library has no %1.</source>
        <translation>La biblioteca de la impresora no tiene %1.</translation>
    </message>
    <message>
        <source>libInit error: </source>
        <translation>error de libInit: </translation>
    </message>
    <message>
        <source>PQ5X library not init.</source>
        <translation>Biblioteca PQ5X no inicializada.</translation>
    </message>
    <message>
        <source>Don&apos;t find the printer</source>
        <translation>No se encuentra la impresora</translation>
    </message>
    <message>
        <source>queryPrtStatus error: </source>
        <translation>error de queryPrtStatus: </translation>
    </message>
    <message>
        <source>Ribbon End</source>
        <translation>Fin de la cinta</translation>
    </message>
    <message>
        <source>card printer is not ready for print(mainStatus: %1, errStatus: %2, warningStatus: %3)</source>
        <translation>la impresora de tarjetas no está lista para imprimir (mainStatus: %1, errStatus: %2, warningStatus: %3)</translation>
    </message>
    <message>
        <source>cardMove error: </source>
        <translation>error de cardMove: </translation>
    </message>
    <message>
        <source>feedCard error: </source>
        <translation>error de feedCard: </translation>
    </message>
    <message>
        <source>getCardPos error: </source>
        <translation>error de getCardPos: </translation>
    </message>
    <message>
        <source>mAGCardRead open error: </source>
        <translation>error de apertura de mAGCardRead: </translation>
    </message>
    <message>
        <source>rW_Mag_Read error: </source>
        <translation>error de rW_Mag_Read: </translation>
    </message>
    <message>
        <source>Track %1 data is too long: %2 bytes, at most %3.</source>
        <translation>Los datos de la pista %1 son demasiado largos: %2 bytes, como máximo %3.</translation>
    </message>
    <message>
        <source>rW_Mag_Write error: </source>
        <translation>error de rW_Mag_Write: </translation>
    </message>
    <message>
        <source>cardprinter library uninit!</source>
        <translation>¡biblioteca de la impresora de tarjetas no inicializada!</translation>
    </message>
    <message>
        <source>contactCPUReset open error: </source>
        <translation>error de apertura de contactCPUReset: </translation>
    </message>
    <message>
        <source>rW_FindCar error: </source>
        <translation>error de rW_FindCar: </translation>
    </message>
    <message>
        <source>rW_CPU_Reset error: </source>
        <translation>error de rW_CPU_Reset: </translation>
    </message>
    <message>
        <source>APDU command is too long: %1 characters, at most %2.</source>
        <translation>El comando APDU es demasiado largo: %1 caracteres, como máximo %2.</translation>
    </message>
    <message>
        <source>rW_CPU_APDU error: </source>
        <translation>error de rW_CPU_APDU: </translation>
    </message>
    <message>
        <source>contactAPDU open error: </source>
        <translation>error de apertura de contactAPDU: </translation>
    </message>
    <message>
        <source>Track %1 holds &quot;~&quot;, which the magnetic encoder cannot read back (it parts the tracks with it): remove it from the track.</source>
        <translation>La pista %1 contiene «~», que el codificador magnético no puede volver a leer (separa las pistas con él): quítelo de la pista.</translation>
    </message>
</context>
<context>
    <name>CardType</name>
    <message>
        <source>Image path is empty!</source>
        <translation>¡La ruta de la imagen está vacía!</translation>
    </message>
    <message>
        <source>Please check if the database 
picture path field is empty!</source>
        <translation>¡Compruebe si el campo de ruta de imagen 
de la base de datos está vacío!</translation>
    </message>
    <message>
        <source>Image path does not exist!</source>
        <translation>¡La ruta de la imagen no existe!</translation>
    </message>
    <message>
        <source>Please check if the image path of 
the database does not exist!</source>
        <translation>¡Compruebe si la ruta de imagen 
de la base de datos existe!</translation>
    </message>
    <message>
        <source>No key value for record %1.</source>
        <translation>No hay valor de clave para el registro %1.</translation>
    </message>
    <message>
        <source>数据更新失败</source>
        <translation>Error al actualizar los datos</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>List of objects</source>
        <translation>Lista de objetos</translation>
    </message>
</context>
<context>
    <name>CardXmlSerializer</name>
    <message>
        <source>The database password could not be protected, so the card was not saved.</source>
        <translation>No se pudo proteger la contraseña de la base de datos, por lo que la tarjeta no se guardó.</translation>
    </message>
    <message>
        <source>The card file %1 could not be written: %2</source>
        <translation>No se pudo escribir el archivo de tarjeta %1: %2</translation>
    </message>
    <message>
        <source>The card store could not be written.</source>
        <translation>No se pudo escribir en el almacén de tarjetas.</translation>
    </message>
    <message>
        <source>The card store could not be written: %1</source>
        <translation>No se pudo escribir en el almacén de tarjetas: %1</translation>
    </message>
</context>
<context>
    <name>CenterButtonMask</name>
    <message>
        <source>Design</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>ContactDlg</name>
    <message>
        <source>Inject card success</source>
        <translation>Tarjeta insertada correctamente</translation>
    </message>
</context>
<context>
    <name>ContactlessDlg</name>
    <message>
        <source>Inject card success</source>
        <translation>Tarjeta insertada correctamente</translation>
    </message>
</context>
<context>
    <name>CounterPart</name>
    <message>
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>Justify with zero</source>
        <translation>Rellenar con ceros</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>min</source>
        <translation>mín.</translation>
    </message>
    <message>
        <source>max</source>
        <translation>máx.</translation>
    </message>
    <message>
        <source>Param.</source>
        <translation>Parám.</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <source>Num. Digit</source>
        <translation>Núm. dígitos</translation>
    </message>
</context>
<context>
    <name>CpuCardDlg</name>
    <message>
        <source>Uid:</source>
        <translation>UID:</translation>
    </message>
    <message>
        <source>Reset Info:</source>
        <translation>Información de reinicio:</translation>
    </message>
    <message>
        <source>Commd:</source>
        <translation>Comando:</translation>
    </message>
    <message>
        <source>Recv:</source>
        <translation>Recibido:</translation>
    </message>
    <message>
        <source>Inject Card</source>
        <translation>Insertar tarjeta</translation>
    </message>
    <message>
        <source>Full Reset</source>
        <translation>Reinicio completo</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Eject Card</source>
        <translation>Expulsar tarjeta</translation>
    </message>
    <message>
        <source>Eject card success</source>
        <translation>Tarjeta expulsada correctamente</translation>
    </message>
    <message>
        <source>The command holds &quot;%1&quot;, which is not a hexadecimal digit: type two of 0-9 and A-F for each byte, without spaces.</source>
        <translation>El comando contiene «%1», que no es un dígito hexadecimal: escriba dos de 0-9 y A-F por cada byte, sin espacios.</translation>
    </message>
    <message>
        <source>The command has %1 hexadecimal digits, an odd number: each byte takes two.</source>
        <translation>El comando tiene %1 dígitos hexadecimales, un número impar: cada byte lleva dos.</translation>
    </message>
</context>
<context>
    <name>CropWidget</name>
    <message>
        <source>Fit to Item Size Proportion</source>
        <translation>Ajustar a la proporción del objeto</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DAOProtocol</name>
    <message>
        <source>Empty Data.</source>
        <translation>Datos vacíos.</translation>
    </message>
</context>
<context>
    <name>DBConnectDlg</name>
    <message>
        <source>Set Database</source>
        <translation>Establecer base de datos</translation>
    </message>
</context>
<context>
    <name>DatabaseConnectDialog</name>
    <message>
        <source>Local database</source>
        <translation>Base de datos local</translation>
    </message>
    <message>
        <source>External database</source>
        <translation>Base de datos externa</translation>
    </message>
    <message>
        <source>Connect to a local database</source>
        <translation>Conectar a una base de datos local</translation>
    </message>
    <message>
        <source>Select a connected external database</source>
        <translation>Seleccionar una base de datos externa conectada</translation>
    </message>
    <message>
        <source>New external database</source>
        <translation>Nueva base de datos externa</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DatabaseInfoExpandable</name>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Search row</source>
        <translation>Buscar fila</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Enter Text...</source>
        <translation>Introducir texto...</translation>
    </message>
    <message>
        <source>Image path is empty!</source>
        <translation>¡La ruta de la imagen está vacía!</translation>
    </message>
    <message>
        <source>Please check if the database 
picture path field is empty!</source>
        <translation>¡Compruebe si el campo de ruta de imagen 
de la base de datos está vacío!</translation>
    </message>
    <message>
        <source>Image path does not exist!</source>
        <translation>¡La ruta de la imagen no existe!</translation>
    </message>
    <message>
        <source>Please check if the image path of 
the database does not exist!</source>
        <translation>¡Compruebe si la ruta de imagen 
de la base de datos existe!</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 record!</source>
        <translation>¡No se encuentra el registro %1!</translation>
    </message>
</context>
<context>
    <name>DatetimePart</name>
    <message>
        <source>Date Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Date Time Format</source>
        <translation>Formato de fecha y hora</translation>
    </message>
</context>
<context>
    <name>EncodingMessages</name>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>EventChannel</name>
    <message>
        <source>Card File(*.plx)</source>
        <translation>Archivo de tarjeta (*.plx)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>card: %1</source>
        <translation>tarjeta: %1</translation>
    </message>
    <message>
        <source>The database to which the following cards </source>
        <translation>La base de datos a la que las siguientes tarjetas </translation>
    </message>
    <message>
        <source> are connected will be disconnected at the same time:</source>
        <translation> están conectadas se desconectará al mismo tiempo:</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Are You Sure Disconnect The Database Link ? 
</source>
        <translation>¿Seguro que desea desconectar la base de datos?
 
</translation>
    </message>
    <message>
        <source>Read failed</source>
        <translation>Error de lectura</translation>
    </message>
    <message>
        <source>Read successfully</source>
        <translation>Lectura correcta</translation>
    </message>
    <message>
        <source>Temporary file creation failed!</source>
        <translation>¡Error al crear el archivo temporal!</translation>
    </message>
    <message>
        <source>Card name cannot be empty!</source>
        <translation>¡El nombre de la tarjeta no puede estar vacío!</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Abrir plantilla</translation>
    </message>
    <message>
        <source>Cards File(*.plx)</source>
        <translation>Archivos de tarjeta (*.plx)</translation>
    </message>
    <message>
        <source>Card Name</source>
        <translation>Nombre de la tarjeta</translation>
    </message>
    <message>
        <source>Create New Card</source>
        <translation>Crear una tarjeta nueva</translation>
    </message>
    <message>
        <source>Failed to New Card!</source>
        <translation>¡Error al crear la tarjeta!</translation>
    </message>
    <message>
        <source>New Card name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>El nombre de la tarjeta nueva solo debe contener caracteres chinos, 
letras latinas, dígitos y guiones bajos, 
y no estar vacío.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 ya existe.</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>System template cannot be changed!</source>
        <translation>¡La plantilla del sistema no se puede modificar!</translation>
    </message>
    <message>
        <source>Close All Card Labels</source>
        <translation>Cerrar todas las pestañas de tarjeta</translation>
    </message>
    <message>
        <source>Are You Sure You Want To Continue?</source>
        <translation>¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>New Card_</source>
        <translation>Tarjeta nueva_</translation>
    </message>
    <message>
        <source>There is no card folder currently.
Please create a new card folder.</source>
        <translation>Actualmente no hay ninguna carpeta de tarjetas.
Cree una carpeta de tarjetas nueva.</translation>
    </message>
    <message>
        <source>Select card folder</source>
        <translation>Seleccionar carpeta de tarjetas</translation>
    </message>
    <message>
        <source>The same card already exists
 in the system template: %1</source>
        <translation>La misma tarjeta ya existe
 en la plantilla del sistema: %1</translation>
    </message>
    <message>
        <source>The same card already exists: %1</source>
        <translation>La misma tarjeta ya existe: %1</translation>
    </message>
    <message>
        <source>Rename Card</source>
        <translation>Cambiar nombre de tarjeta</translation>
    </message>
    <message>
        <source>Failed to rename card!</source>
        <translation>¡Error al cambiar el nombre de la tarjeta!</translation>
    </message>
    <message>
        <source>Card name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>El nombre de la tarjeta solo debe contener caracteres chinos, 
letras latinas, dígitos y guiones bajos, 
y no estar vacío.</translation>
    </message>
    <message>
        <source>Please select card</source>
        <translation>Seleccione una tarjeta</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>Exportado correctamente</translation>
    </message>
    <message>
        <source>Card export failed.</source>
        <translation>Error al exportar la tarjeta.</translation>
    </message>
    <message>
        <source>Please select the target Card and then 
click export.</source>
        <translation>Seleccione la tarjeta de destino y luego 
haga clic en Exportar.</translation>
    </message>
    <message>
        <source>Please choose the exported folder</source>
        <translation>Elija la carpeta de exportación</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Folder name must not be empty.</source>
        <translation>El nombre de la carpeta no debe estar vacío.</translation>
    </message>
    <message>
        <source>Folder cannot be named all.</source>
        <translation>La carpeta no se puede llamar Todas.</translation>
    </message>
    <message>
        <source>Folder cannot be named User Template.</source>
        <translation>La carpeta no se puede llamar Plantilla de usuario.</translation>
    </message>
    <message>
        <source>Folder cannot be named System Template.</source>
        <translation>La carpeta no se puede llamar Plantilla del sistema.</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Nombre de la carpeta</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Crear carpeta</translation>
    </message>
    <message>
        <source>Folder name already exist.</source>
        <translation>El nombre de la carpeta ya existe.</translation>
    </message>
    <message>
        <source>Temp-</source>
        <translation>Temp-</translation>
    </message>
    <message>
        <source>%1 contains %2 which is opened!</source>
        <translation>¡%1 contiene %2, que está abierto!</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Cambiar nombre de carpeta</translation>
    </message>
    <message>
        <source>Delete folder</source>
        <translation>Eliminar carpeta</translation>
    </message>
    <message>
        <source>Delete %1 ?</source>
        <translation>¿Eliminar %1?</translation>
    </message>
    <message>
        <source>After deleting the card folder, the card folder 
cannot be recovered!</source>
        <translation>Una vez eliminada, la carpeta de tarjetas 
no se puede recuperar.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Please select subfile paste.</source>
        <translation>Seleccione un subarchivo para pegar.</translation>
    </message>
    <message>
        <source>Source template name conflicts with destinate.</source>
        <translation>El nombre de la plantilla de origen entra en conflicto con el destino.</translation>
    </message>
    <message>
        <source>Paste failed!</source>
        <translation>¡Error al pegar!</translation>
    </message>
    <message>
        <source>%1 rename failed.</source>
        <translation>Error al cambiar el nombre de %1.</translation>
    </message>
    <message>
        <source>After deleting the card, the card cannot be 
recovered!</source>
        <translation>Una vez eliminada, la tarjeta 
no se puede recuperar.</translation>
    </message>
    <message>
        <source>Failed to delete!</source>
        <translation>¡Error al eliminar!</translation>
    </message>
    <message>
        <source>Unbind the card from its database?</source>
        <translation>¿Desvincular la tarjeta de su base de datos?</translation>
    </message>
    <message>
        <source>The columns chosen for the card&apos;s objects will be cleared.</source>
        <translation>Se borrarán las columnas elegidas para los objetos de la tarjeta.</translation>
    </message>
    <message>
        <source>Card reading</source>
        <translation>Lectura de la tarjeta</translation>
    </message>
</context>
<context>
    <name>ExInfoTabPage</name>
    <message>
        <source>The table cannot be read: %1
Refresh to read it again.</source>
        <translation>No se puede leer la tabla: %1
Actualizar para leerla de nuevo.</translation>
    </message>
</context>
<context>
    <name>ExternalTableView</name>
    <message>
        <source>Generate card</source>
        <translation>Generar tarjeta</translation>
    </message>
</context>
<context>
    <name>FieldListWidget</name>
    <message>
        <source>Input keyword</source>
        <translation>Introducir palabra clave</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 record!</source>
        <translation>¡No se encuentra el registro %1!</translation>
    </message>
</context>
<context>
    <name>FileDataStreamHandle</name>
    <message>
        <source>Import Card</source>
        <translation>Importar tarjeta</translation>
    </message>
    <message>
        <source>Cards File(*.plx *.pl)</source>
        <translation>Archivos de tarjeta (*.plx *.pl)</translation>
    </message>
    <message>
        <source>Export Card</source>
        <translation>Exportar tarjeta</translation>
    </message>
    <message>
        <source>Card File(*.plx)</source>
        <translation>Archivo de tarjeta (*.plx)</translation>
    </message>
    <message>
        <source>Select a Directory</source>
        <translation>Seleccionar una carpeta</translation>
    </message>
    <message>
        <source>These delivered files could not be read and were not imported:</source>
        <translation>Estos archivos entregados no se pudieron leer y no se importaron:</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... y %1 más.</translation>
    </message>
</context>
<context>
    <name>FillingColorPart</name>
    <message>
        <source>Filling</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>Linear Gradient</source>
        <translation>Degradado lineal</translation>
    </message>
    <message>
        <source>Radial Gradient</source>
        <translation>Degradado radial</translation>
    </message>
    <message>
        <source>Conical Gradient</source>
        <translation>Degradado cónico</translation>
    </message>
    <message>
        <source>Fill type</source>
        <translation>Tipo de relleno</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Center X</source>
        <translation>Centro X</translation>
    </message>
    <message>
        <source>Center Y</source>
        <translation>Centro Y</translation>
    </message>
    <message>
        <source>Focal X</source>
        <translation>Foco X</translation>
    </message>
    <message>
        <source>Focal Y</source>
        <translation>Foco Y</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
</context>
<context>
    <name>FolderTabWidget</name>
    <message>
        <source>Enter your search term</source>
        <translation>Introduzca el término de búsqueda</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>GenerateCardDialog</name>
    <message>
        <source>Select the column object that generated the card</source>
        <translation>Seleccione el objeto columna que genera la tarjeta</translation>
    </message>
    <message>
        <source>Select all Front(F)</source>
        <translation>Seleccionar todo el anverso (F)</translation>
    </message>
    <message>
        <source>Add column Object</source>
        <translation>Añadir objeto columna</translation>
    </message>
    <message>
        <source>Remove column Object</source>
        <translation>Quitar objeto columna</translation>
    </message>
    <message>
        <source>Selected columns</source>
        <translation>Columnas seleccionadas</translation>
    </message>
    <message>
        <source>Select all Back(B)</source>
        <translation>Seleccionar todo el reverso (B)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>GeometryPart</name>
    <message>
        <source>Common</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Item ID</source>
        <translation>ID del objeto</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Printable</source>
        <translation>Imprimible</translation>
    </message>
    <message>
        <source>Protect</source>
        <translation>Proteger</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>x(mm)</source>
        <translation>x (mm)</translation>
    </message>
    <message>
        <source>y(mm)</source>
        <translation>y (mm)</translation>
    </message>
    <message>
        <source>width(mm)</source>
        <translation>ancho (mm)</translation>
    </message>
    <message>
        <source>height(mm)</source>
        <translation>alto (mm)</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Duplicate ID.</source>
        <translation>ID duplicado.</translation>
    </message>
</context>
<context>
    <name>HexBytes</name>
    <message>
        <source>%1: &quot;%2&quot; is not a hexadecimal digit.</source>
        <translation>%1: «%2» no es un dígito hexadecimal.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 está vacío.</translation>
    </message>
    <message>
        <source>%1: %2 hexadecimal digits, an odd number.</source>
        <translation>%1: %2 dígitos hexadecimales, un número impar.</translation>
    </message>
    <message>
        <source>Type two of 0-9 and A-F for each byte; blanks may separate them.</source>
        <translation>Escriba dos de 0-9 y A-F por cada byte; pueden separarse con espacios.</translation>
    </message>
</context>
<context>
    <name>HistoryRecord</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>total</source>
        <translation>total</translation>
    </message>
    <message>
        <source>card(s)</source>
        <translation>tarjeta(s)</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>Nada que mostrar</translation>
    </message>
    <message>
        <source>Unexpand</source>
        <translation>Contraer</translation>
    </message>
    <message>
        <source>Add New Record</source>
        <translation>Añadir registro nuevo</translation>
    </message>
    <message>
        <source>Add a new record right now ~~</source>
        <translation>Añada un registro nuevo ahora mismo ~~</translation>
    </message>
    <message>
        <source>Do you want to clear all history?</source>
        <translation>¿Desea borrar todo el historial?</translation>
    </message>
    <message>
        <source>After clearing the history, the history cannot be 
recovered!</source>
        <translation>Una vez borrado, el historial 
no se puede recuperar.</translation>
    </message>
</context>
<context>
    <name>ID_Card_Dlg</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Nation</source>
        <translation>Etnia</translation>
    </message>
    <message>
        <source>Birth</source>
        <translation>Nacimiento</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Depart</source>
        <translation>Autoridad</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Caduca</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>No Available ID Card!</source>
        <translation>¡No hay ningún documento de identidad disponible!</translation>
    </message>
    <message>
        <source>Cannot Read ID Card</source>
        <translation>No se puede leer el documento de identidad</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Please select an import mode</source>
        <translation>Seleccione un modo de importación</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>Anexar</translation>
    </message>
    <message>
        <source>Import table added to current data table</source>
        <translation>La tabla importada se añade a la tabla de datos actual</translation>
    </message>
    <message>
        <source>Corver</source>
        <translation>Sustituir</translation>
    </message>
    <message>
        <source>Import table replaced with current table</source>
        <translation>La tabla importada sustituye a la tabla actual</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>InfoBrowseWidget</name>
    <message>
        <source>Enter your search term</source>
        <translation>Introduzca el término de búsqueda</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>KEY1</source>
        <translation>KEY1</translation>
    </message>
    <message>
        <source>KEY2</source>
        <translation>KEY2</translation>
    </message>
    <message>
        <source>KEY3</source>
        <translation>KEY3</translation>
    </message>
    <message>
        <source>Customize...</source>
        <translation>Personalizar...</translation>
    </message>
    <message>
        <source>Local Database</source>
        <translation>Base de datos local</translation>
    </message>
    <message>
        <source>Save %1 modified data before level ?</source>
        <translation>¿Guardar los datos modificados de %1 antes de salir?</translation>
    </message>
    <message>
        <source>Save modified data error!</source>
        <translation>¡Error al guardar los datos modificados!</translation>
    </message>
    <message>
        <source>Save modified data Success!</source>
        <translation>¡Datos modificados guardados correctamente!</translation>
    </message>
</context>
<context>
    <name>InfoTabWidget</name>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>InfoWidget</name>
    <message>
        <source>Edit table data</source>
        <translation>Editar datos de la tabla</translation>
    </message>
    <message>
        <source>If you want to edit the table data,
please unlock it.</source>
        <translation>Para editar los datos de la tabla,
desbloquéela.</translation>
    </message>
    <message>
        <source>No info tables !</source>
        <translation>¡No hay tablas de información!</translation>
    </message>
    <message>
        <source>Please create info tables first !</source>
        <translation>¡Cree primero tablas de información!</translation>
    </message>
    <message>
        <source>No columns data!</source>
        <translation>¡No hay datos de columnas!</translation>
    </message>
    <message>
        <source>Please create columns first!</source>
        <translation>¡Cree primero columnas!</translation>
    </message>
    <message>
        <source>Create Table</source>
        <translation>Crear tabla</translation>
    </message>
    <message>
        <source>Failed to rename info !</source>
        <translation>¡Error al cambiar el nombre de la información!</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Copiar tabla</translation>
    </message>
    <message>
        <source>Failed to copy Info !</source>
        <translation>¡Error al copiar la información!</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Cambiar nombre de carpeta</translation>
    </message>
    <message>
        <source>Create Column</source>
        <translation>Crear columna</translation>
    </message>
    <message>
        <source>Failed to create column !</source>
        <translation>¡Error al crear la columna!</translation>
    </message>
    <message>
        <source>Modify Column</source>
        <translation>Modificar columna</translation>
    </message>
    <message>
        <source>Failed to modify column name !</source>
        <translation>¡Error al modificar el nombre de la columna!</translation>
    </message>
    <message>
        <source>Column name already exist.</source>
        <translation>El nombre de la columna ya existe.</translation>
    </message>
    <message>
        <source>Info name already exist.</source>
        <translation>El nombre de la información ya existe.</translation>
    </message>
    <message>
        <source>Column name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>El nombre de la columna solo debe contener caracteres chinos, 
letras latinas, dígitos y guiones bajos, 
y no estar vacío.</translation>
    </message>
    <message>
        <source>Info name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>El nombre de la información solo debe contener caracteres chinos, 
letras latinas, dígitos y guiones bajos, 
y no estar vacío.</translation>
    </message>
    <message>
        <source>Column Name</source>
        <translation>Nombre de columna</translation>
    </message>
    <message>
        <source>Info Name</source>
        <translation>Nombre de la información</translation>
    </message>
    <message>
        <source>Copy Info Table error !</source>
        <translation>¡Error al copiar la tabla de información!</translation>
    </message>
    <message>
        <source>Please try again !</source>
        <translation>¡Inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>Delete %1 ?</source>
        <translation>¿Eliminar %1?</translation>
    </message>
    <message>
        <source>%1 delete error!</source>
        <translation>¡Error al eliminar %1!</translation>
    </message>
    <message>
        <source>Lock Table error!</source>
        <translation>¡Error al bloquear la tabla!</translation>
    </message>
    <message>
        <source>Save modified data before refresh table?</source>
        <translation>¿Guardar los datos modificados antes de actualizar la tabla?</translation>
    </message>
    <message>
        <source>Delete Field %1 ?</source>
        <translation>¿Eliminar el campo %1?</translation>
    </message>
    <message>
        <source>Delete Field success!</source>
        <translation>¡Campo eliminado correctamente!</translation>
    </message>
    <message>
        <source>Delete Field error!</source>
        <translation>¡Error al eliminar el campo!</translation>
    </message>
    <message>
        <source>Create row error !</source>
        <translation>¡Error al crear la fila!</translation>
    </message>
    <message>
        <source>Delete Rows ?</source>
        <translation>¿Eliminar filas?</translation>
    </message>
    <message>
        <source>Delete Rows success!</source>
        <translation>¡Filas eliminadas correctamente!</translation>
    </message>
    <message>
        <source>Delete Rows error!</source>
        <translation>¡Error al eliminar las filas!</translation>
    </message>
    <message>
        <source>None Data copied!</source>
        <translation>¡No se ha copiado ningún dato!</translation>
    </message>
    <message>
        <source>Paste Data Error!</source>
        <translation>¡Error al pegar los datos!</translation>
    </message>
    <message>
        <source>Save modified data Success!</source>
        <translation>¡Datos modificados guardados correctamente!</translation>
    </message>
    <message>
        <source>Save modified data error!</source>
        <translation>¡Error al guardar los datos modificados!</translation>
    </message>
    <message>
        <source>Save modified data before refresh table ?</source>
        <translation>¿Guardar los datos modificados antes de actualizar la tabla?</translation>
    </message>
    <message>
        <source>Your search term could not be found 
or the end of file was already reached</source>
        <translation>No se encontró el término de búsqueda 
o ya se llegó al final del archivo</translation>
    </message>
    <message>
        <source>Can not find a match record!</source>
        <translation>¡No se encontró ningún registro coincidente!</translation>
    </message>
</context>
<context>
    <name>LanguageSelectDlg</name>
    <message>
        <source>Switch Language:</source>
        <translation>Cambiar idioma:</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>简体中文(Simplified)</source>
        <translation>简体中文(Simplified)</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The Language option will be activated
after Plaquette restarted.</source>
        <translation>La opción de idioma se activará
después de reiniciar Plaquette.</translation>
    </message>
    <message>
        <source>The language choice could not be saved.</source>
        <translation>No se pudo guardar la elección de idioma.</translation>
    </message>
</context>
<context>
    <name>LanscapeBar</name>
    <message>
        <source>Front preview</source>
        <translation>Vista previa del anverso</translation>
    </message>
    <message>
        <source>Back preview</source>
        <translation>Vista previa del reverso</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
</context>
<context>
    <name>LayerStack</name>
    <message>
        <source>Front</source>
        <translation>Anverso</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Reverso</translation>
    </message>
</context>
<context>
    <name>LineGeometryPart</name>
    <message>
        <source>Common</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Item ID</source>
        <translation>ID del objeto</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Printable</source>
        <translation>Imprimible</translation>
    </message>
    <message>
        <source>Protect</source>
        <translation>Proteger</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>x1(mm)</source>
        <translation>x1 (mm)</translation>
    </message>
    <message>
        <source>y1(mm)</source>
        <translation>y1 (mm)</translation>
    </message>
    <message>
        <source>x2(mm)</source>
        <translation>x2 (mm)</translation>
    </message>
    <message>
        <source>y2(mm)</source>
        <translation>y2 (mm)</translation>
    </message>
</context>
<context>
    <name>LineStylePart</name>
    <message>
        <source>Line Style</source>
        <translation>Estilo de línea</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>style</source>
        <translation>estilo</translation>
    </message>
    <message>
        <source>color</source>
        <translation>color</translation>
    </message>
    <message>
        <source>line width(mm)</source>
        <translation>grosor de línea (mm)</translation>
    </message>
</context>
<context>
    <name>MagStripeBatchDlg</name>
    <message>
        <source>Table:</source>
        <translation>Tabla:</translation>
    </message>
    <message>
        <source>Track 1 Field:</source>
        <translation>Campo pista 1:</translation>
    </message>
    <message>
        <source>Track 1 Content:</source>
        <translation>Contenido pista 1:</translation>
    </message>
    <message>
        <source>Track 2 Field:</source>
        <translation>Campo pista 2:</translation>
    </message>
    <message>
        <source>Track 2 Content:</source>
        <translation>Contenido pista 2:</translation>
    </message>
    <message>
        <source>Track 3 Field:</source>
        <translation>Campo pista 3:</translation>
    </message>
    <message>
        <source>Track 3 Content:</source>
        <translation>Contenido pista 3:</translation>
    </message>
    <message>
        <source>Database bound</source>
        <translation>Base de datos vinculada</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Actual:</translation>
    </message>
    <message>
        <source>Unbound Database</source>
        <translation>Desvincular base de datos</translation>
    </message>
    <message>
        <source>Batch Print</source>
        <translation>Impresión por lotes</translation>
    </message>
    <message>
        <source>Batch Write</source>
        <translation>Escritura por lotes</translation>
    </message>
    <message>
        <source>Please select magnetic track Field.</source>
        <translation>Seleccione el campo de la pista magnética.</translation>
    </message>
    <message>
        <source>Do you want to batch write information to tracks and print it?</source>
        <translation>¿Desea escribir por lotes la información en las pistas e imprimirla?</translation>
    </message>
    <message>
        <source>Do you want to batch write information to the tracks and discharge the cards?</source>
        <translation>¿Desea escribir por lotes la información en las pistas y expulsar las tarjetas?</translation>
    </message>
</context>
<context>
    <name>MagStripeDlg</name>
    <message>
        <source>Printer:</source>
        <translation>Impresora:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Pista %1</translation>
    </message>
    <message>
        <source>Read Tracks</source>
        <translation>Leer pistas</translation>
    </message>
    <message>
        <source>Card Out</source>
        <translation>Expulsar tarjeta</translation>
    </message>
    <message>
        <source>Set Database</source>
        <translation>Establecer base de datos</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Write Tracks</source>
        <translation>Escribir pistas</translation>
    </message>
    <message>
        <source>Please select magnetic track.</source>
        <translation>Seleccione una pista magnética.</translation>
    </message>
    <message>
        <source>Magnetic track data is empty.</source>
        <translation>Los datos de la pista magnética están vacíos.</translation>
    </message>
    <message>
        <source>Write the information to the track and print it?</source>
        <translation>¿Escribir la información en la pista e imprimirla?</translation>
    </message>
    <message>
        <source>Read MagneticCard Success</source>
        <translation>Tarjeta magnética leída correctamente</translation>
    </message>
    <message>
        <source>Out Card Success</source>
        <translation>Tarjeta expulsada correctamente</translation>
    </message>
    <message>
        <source>Write MagneticCard Success</source>
        <translation>Tarjeta magnética escrita correctamente</translation>
    </message>
</context>
<context>
    <name>MagneticThread</name>
    <message>
        <source>Unknown magnetic operation %1.</source>
        <translation>Operación magnética desconocida %1.</translation>
    </message>
</context>
<context>
    <name>MaskWidget</name>
    <message>
        <source>Front</source>
        <translation>Anverso</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Reverso</translation>
    </message>
</context>
<context>
    <name>MifareClassicDlg</name>
    <message>
        <source>Sector:</source>
        <translation>Sector:</translation>
    </message>
    <message>
        <source>Key Type:</source>
        <translation>Tipo de clave:</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>Clave:</translation>
    </message>
    <message>
        <source>Read Sector</source>
        <translation>Leer sector</translation>
    </message>
    <message>
        <source>Move To Encoder</source>
        <translation>Mover al codificador</translation>
    </message>
    <message>
        <source>Eject Card</source>
        <translation>Expulsar tarjeta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Block 0</source>
        <translation>Bloque 0</translation>
    </message>
    <message>
        <source>Block 1</source>
        <translation>Bloque 1</translation>
    </message>
    <message>
        <source>Block 2</source>
        <translation>Bloque 2</translation>
    </message>
    <message>
        <source>Block 3(Trailer)</source>
        <translation>Bloque 3 (tráiler)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Invalid Key Format.</source>
        <translation>Formato de clave no válido.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Authenticate Error.</source>
        <translation>Error de autenticación.</translation>
    </message>
    <message>
        <source>Read Sector Error.</source>
        <translation>Error al leer el sector.</translation>
    </message>
    <message>
        <source>No Available Card.</source>
        <translation>No hay ninguna tarjeta disponible.</translation>
    </message>
    <message>
        <source>Manufacturer Block</source>
        <translation>Bloque del fabricante</translation>
    </message>
    <message>
        <source>Write Block Error!</source>
        <translation>¡Error al escribir el bloque!</translation>
    </message>
</context>
<context>
    <name>MoveRecordWidget</name>
    <message>
        <source>Data record set</source>
        <translation>Conjunto de registros</translation>
    </message>
    <message>
        <source>Current Record:</source>
        <translation>Registro actual:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Refresh Record</source>
        <translation>Actualizar registro</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primero</translation>
    </message>
    <message>
        <source>The First Record</source>
        <translation>Primer registro</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Thse Previous Record</source>
        <translation>Registro anterior</translation>
    </message>
    <message>
        <source>next</source>
        <translation>siguiente</translation>
    </message>
    <message>
        <source>The Next Record</source>
        <translation>Registro siguiente</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>The Last Record</source>
        <translation>Último registro</translation>
    </message>
    <message>
        <source>Detail Record</source>
        <translation>Detalle del registro</translation>
    </message>
</context>
<context>
    <name>NavigationBar</name>
    <message>
        <source>Print Card</source>
        <translation>Imprimir tarjeta</translation>
    </message>
    <message>
        <source>Create Card</source>
        <translation>Crear tarjeta</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Plaquette</source>
        <translation>Plaquette</translation>
    </message>
</context>
<context>
    <name>NavigationButton</name>
    <message>
        <source>Telescopic navigation</source>
        <translation>Navegación plegable</translation>
    </message>
</context>
<context>
    <name>NewCardByDefine</name>
    <message>
        <source>Card Selection</source>
        <translation>Selección de tarjeta</translation>
    </message>
    <message>
        <source>Card Type:</source>
        <translation>Tipo de tarjeta:</translation>
    </message>
    <message>
        <source>Card Oriention:</source>
        <translation>Orientación de la tarjeta:</translation>
    </message>
    <message>
        <source>Land.</source>
        <translation>Horiz.</translation>
    </message>
    <message>
        <source>Port.</source>
        <translation>Vert.</translation>
    </message>
    <message>
        <source>Card Name:</source>
        <translation>Nombre de la tarjeta:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Overlayers:</source>
        <translation>Capas de overlay:</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Define</source>
        <translation>Definir</translation>
    </message>
</context>
<context>
    <name>NoContactDlg</name>
    <message>
        <source>WriteTable:</source>
        <translation>Tabla de escritura:</translation>
    </message>
    <message>
        <source>PrimaryKey:</source>
        <translation>Clave principal:</translation>
    </message>
    <message>
        <source>WriteColumn:</source>
        <translation>Columna de escritura:</translation>
    </message>
    <message>
        <source>Unbound Database</source>
        <translation>Desvincular base de datos</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Please select primaryKey.</source>
        <translation>Seleccione la clave principal.</translation>
    </message>
    <message>
        <source>Please select writeColumn.</source>
        <translation>Seleccione la columna de escritura.</translation>
    </message>
    <message>
        <source>The write column must differ from the primary key.</source>
        <translation>La columna de escritura debe ser distinta de la clave principal.</translation>
    </message>
</context>
<context>
    <name>OLEDBTableModel</name>
    <message>
        <source>Ole db exception fault</source>
        <translation>Error de excepción de OLE DB</translation>
    </message>
    <message>
        <source>The row to write is not known.</source>
        <translation>No se conoce la fila que se debe escribir.</translation>
    </message>
</context>
<context>
    <name>ObjListWidget</name>
    <message>
        <source>Front</source>
        <translation>Anverso</translation>
    </message>
    <message>
        <source>back</source>
        <translation>reverso</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
</context>
<context>
    <name>ObjManage</name>
    <message>
        <source>Line_</source>
        <translation>Line_</translation>
    </message>
    <message>
        <source>Rect_</source>
        <translation>Rect_</translation>
    </message>
    <message>
        <source>RoundRect_</source>
        <translation>RoundRect_</translation>
    </message>
    <message>
        <source>Ellipse_</source>
        <translation>Ellipse_</translation>
    </message>
    <message>
        <source>SimpleText_</source>
        <translation>SimpleText_</translation>
    </message>
    <message>
        <source>Counter_</source>
        <translation>Counter_</translation>
    </message>
    <message>
        <source>Date_</source>
        <translation>Date_</translation>
    </message>
    <message>
        <source>BrowseImag_</source>
        <translation>BrowseImag_</translation>
    </message>
    <message>
        <source>Barcode1D_</source>
        <translation>Barcode1D_</translation>
    </message>
    <message>
        <source>Barcode2D_</source>
        <translation>Barcode2D_</translation>
    </message>
    <message>
        <source>Signature_</source>
        <translation>Signature_</translation>
    </message>
    <message>
        <source>FingerPrint_</source>
        <translation>FingerPrint_</translation>
    </message>
    <message>
        <source>Camera_</source>
        <translation>Camera_</translation>
    </message>
    <message>
        <source>DatabaseImage_</source>
        <translation>DatabaseImage_</translation>
    </message>
    <message>
        <source>UHF_RFID_</source>
        <translation>UHF_RFID_</translation>
    </message>
</context>
<context>
    <name>OutlineAndShapePart</name>
    <message>
        <source>Outline and Shape</source>
        <translation>Contorno y forma</translation>
    </message>
    <message>
        <source>Param.</source>
        <translation>Parám.</translation>
    </message>
    <message>
        <source>No Outline</source>
        <translation>Sin contorno</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>style</source>
        <translation>estilo</translation>
    </message>
    <message>
        <source>color</source>
        <translation>color</translation>
    </message>
    <message>
        <source>line width(mm)</source>
        <translation>grosor de línea (mm)</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>x radius(mm)</source>
        <translation>radio x (mm)</translation>
    </message>
    <message>
        <source>edge</source>
        <translation>borde</translation>
    </message>
    <message>
        <source>y radius(mm)</source>
        <translation>radio y (mm)</translation>
    </message>
    <message>
        <source>start angle</source>
        <translation>ángulo inicial</translation>
    </message>
</context>
<context>
    <name>Overlayer</name>
    <message>
        <source>All Supported Formats(*.bmp *.png *.jpg)</source>
        <translation>Todos los formatos admitidos (*.bmp *.png *.jpg)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Guardar imagen</translation>
    </message>
</context>
<context>
    <name>OverlayerDialog</name>
    <message>
        <source>OverLayer setting:</source>
        <translation>Configuración de overlay:</translation>
    </message>
    <message>
        <source>Select the available overlayer and adjust the overlayer sequence.</source>
        <translation>Seleccione los overlays disponibles y ajuste su orden.</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>seleccionar todo</translation>
    </message>
    <message>
        <source>Add overlayer</source>
        <translation>Añadir overlay</translation>
    </message>
    <message>
        <source>Remove overlayer</source>
        <translation>Quitar overlay</translation>
    </message>
    <message>
        <source>Move up overlayer</source>
        <translation>Subir overlay</translation>
    </message>
    <message>
        <source>Move down overlayer</source>
        <translation>Bajar overlay</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Selected overlayer: </source>
        <translation>Overlays seleccionados: </translation>
    </message>
</context>
<context>
    <name>ParentTabBar</name>
    <message>
        <source>Template</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Template </source>
        <translation>Plantilla </translation>
    </message>
</context>
<context>
    <name>PickupCard</name>
    <message>
        <source>Card Management</source>
        <translation>Gestión de tarjetas</translation>
    </message>
    <message>
        <source>Cannot access the source template.</source>
        <translation>No se puede acceder a la plantilla de origen.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Card Name</source>
        <translation>Nombre de la tarjeta</translation>
    </message>
    <message>
        <source>Failed to paste card !</source>
        <translation>¡Error al pegar la tarjeta!</translation>
    </message>
    <message>
        <source>Card name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>El nombre de la tarjeta solo debe contener caracteres chinos, 
letras latinas, dígitos y guiones bajos, 
y no estar vacío.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 ya existe.</translation>
    </message>
    <message>
        <source>Failed to Paste.</source>
        <translation>Error al pegar.</translation>
    </message>
</context>
<context>
    <name>PicturePart</name>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Mantener proporción</translation>
    </message>
    <message>
        <source>Gray Scale</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>Crop Picture</source>
        <translation>Recortar imagen</translation>
    </message>
    <message>
        <source>Record with file path</source>
        <translation>Registro con ruta de archivo</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Dígitos</translation>
    </message>
    <message>
        <source>Flip Ver.</source>
        <translation>Voltear vert.</translation>
    </message>
    <message>
        <source>Flip Hor.</source>
        <translation>Voltear horiz.</translation>
    </message>
    <message>
        <source>No Gradient</source>
        <translation>Sin degradado</translation>
    </message>
    <message>
        <source>Linear Gradient</source>
        <translation>Degradado lineal</translation>
    </message>
    <message>
        <source>Radial Gradient</source>
        <translation>Degradado radial</translation>
    </message>
    <message>
        <source>Conical Gradient</source>
        <translation>Degradado cónico</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Start X</source>
        <translation>Inicio X</translation>
    </message>
    <message>
        <source>Start Y</source>
        <translation>Inicio Y</translation>
    </message>
    <message>
        <source>End X</source>
        <translation>Fin X</translation>
    </message>
    <message>
        <source>End Y</source>
        <translation>Fin Y</translation>
    </message>
    <message>
        <source>Center radius</source>
        <translation>Radio central</translation>
    </message>
    <message>
        <source>Focal radius</source>
        <translation>Radio focal</translation>
    </message>
    <message>
        <source>Center X</source>
        <translation>Centro X</translation>
    </message>
    <message>
        <source>Center Y</source>
        <translation>Centro Y</translation>
    </message>
    <message>
        <source>Focal X</source>
        <translation>Foco X</translation>
    </message>
    <message>
        <source>Focal Y</source>
        <translation>Foco Y</translation>
    </message>
    <message>
        <source>Angle: </source>
        <translation>Ángulo: </translation>
    </message>
    <message>
        <source>Database field</source>
        <translation>Campo de base de datos</translation>
    </message>
    <message>
        <source>Digital search</source>
        <translation>Búsqueda numérica</translation>
    </message>
    <message>
        <source>Keyword search</source>
        <translation>Búsqueda por palabra clave</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Please select an folder</source>
        <translation>Seleccione una carpeta</translation>
    </message>
    <message>
        <source>Note: select search in database</source>
        <translation>Nota: seleccione la búsqueda en la base de datos</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Seleccionar imagen</translation>
    </message>
</context>
<context>
    <name>PrintDialog_Design</name>
    <message>
        <source>Card Printing</source>
        <translation>Impresión de tarjetas</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Impresora:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Opciones avanzadas</translation>
    </message>
    <message>
        <source>Clear Driver Options</source>
        <translation>Borrar opciones del controlador</translation>
    </message>
    <message>
        <source>Amount of
Cards:</source>
        <translation>Número de
tarjetas:</translation>
    </message>
    <message>
        <source>Print only current datatable start record </source>
        <translation>Imprimir solo el registro inicial de la tabla de datos actual </translation>
    </message>
    <message>
        <source>Print Range:</source>
        <translation>Rango de impresión:</translation>
    </message>
    <message>
        <source>Guide Table</source>
        <translation>Tabla guía</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Registro inicial</translation>
    </message>
    <message>
        <source>End Record</source>
        <translation>Registro final</translation>
    </message>
    <message>
        <source>Number of
Copies:</source>
        <translation>Número de
copias:</translation>
    </message>
    <message>
        <source>Front printed layer</source>
        <translation>Capa impresa del anverso</translation>
    </message>
    <message>
        <source>Back printed layer</source>
        <translation>Capa impresa del reverso</translation>
    </message>
    <message>
        <source>Print black elements</source>
        <translation>Imprimir elementos negros</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Card Writing</source>
        <translation>Escritura de tarjetas</translation>
    </message>
    <message>
        <source>Write only current datatable start record </source>
        <translation>Escribir solo el registro inicial de la tabla de datos actual </translation>
    </message>
    <message>
        <source>Write Range:</source>
        <translation>Rango de escritura:</translation>
    </message>
    <message>
        <source>Printing Range:</source>
        <translation>Rango de impresión:</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Note: the tracks are written to the card, then it is printed.</source>
        <translation>Nota: las pistas se escriben en la tarjeta y después se imprime.</translation>
    </message>
    <message>
        <source>Note: each card&apos;s tracks are written, then the card is printed.</source>
        <translation>Nota: se escriben las pistas de cada tarjeta y después se imprime la tarjeta.</translation>
    </message>
    <message>
        <source>Note: each card&apos;s tracks are written, then the card is ejected; nothing is printed.</source>
        <translation>Nota: se escriben las pistas de cada tarjeta y después se expulsa la tarjeta; no se imprime nada.</translation>
    </message>
</context>
<context>
    <name>PrintLogDialog</name>
    <message>
        <source>Print record</source>
        <translation>Registro de impresión</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PrintThreadObject</name>
    <message>
        <source>No UHF reader is set up for this printer.</source>
        <translation>No hay ningún lector UHF configurado para esta impresora.</translation>
    </message>
    <message>
        <source>The UHF reader of this printer is of an unknown kind.</source>
        <translation>El lector UHF de esta impresora es de un tipo desconocido.</translation>
    </message>
    <message>
        <source>Unknown print mode %1.</source>
        <translation>Modo de impresión desconocido %1.</translation>
    </message>
    <message>
        <source>No card is being printed.</source>
        <translation>No se está imprimiendo ninguna tarjeta.</translation>
    </message>
    <message>
        <source>The printer refused the print job: %1</source>
        <translation>La impresora rechazó el trabajo de impresión: %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>painter start failure</source>
        <translation>error al iniciar el dibujo</translation>
    </message>
    <message>
        <source>The print queue of %1 cannot be read.</source>
        <translation>No se puede leer la cola de impresión de %1.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>第</source>
        <translation>Tarjeta </translation>
    </message>
    <message>
        <source>张</source>
        <translation>:</translation>
    </message>
    <message>
        <source>The UHF reader of the printer &quot;%1&quot; does not answer.</source>
        <translation>El lector UHF de la impresora «%1» no responde.</translation>
    </message>
    <message>
        <source>The UHF reader of the printer &quot;%1&quot; does not answer: %2</source>
        <translation>El lector UHF de la impresora «%1» no responde: %2</translation>
    </message>
    <message>
        <source>Not written.</source>
        <translation>No escrito.</translation>
    </message>
</context>
<context>
    <name>PrintWidget_Print</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Num. cards</source>
        <translation>Núm. tarjetas</translation>
    </message>
    <message>
        <source>Num. copies</source>
        <translation>Núm. copias</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Impresora:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Opciones avanzadas</translation>
    </message>
    <message>
        <source>Clear Driver Options</source>
        <translation>Borrar opciones del controlador</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Rango de impresión</translation>
    </message>
    <message>
        <source>Data Sheet</source>
        <translation>Hoja de datos</translation>
    </message>
    <message>
        <source>Current records</source>
        <translation>Registros actuales</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Registro inicial</translation>
    </message>
    <message>
        <source>End Record</source>
        <translation>Registro final</translation>
    </message>
    <message>
        <source>Front printed layer</source>
        <translation>Capa impresa del anverso</translation>
    </message>
    <message>
        <source>Back printed layer</source>
        <translation>Capa impresa del reverso</translation>
    </message>
    <message>
        <source>Print black elements</source>
        <translation>Imprimir elementos negros</translation>
    </message>
</context>
<context>
    <name>PrinterProcess</name>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>No printer is available.</source>
        <translation>No hay ninguna impresora disponible.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Printer error!</source>
        <translation>¡Error de la impresora!</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These barcodes cannot be encoded:
%1
Print anyway?</source>
        <translation>Estos códigos de barras no se pueden codificar:
%1
¿Imprimir de todos modos?</translation>
    </message>
    <message>
        <source>Record %1: %2</source>
        <translation>Registro %1: %2</translation>
    </message>
    <message>
        <source>Records not listed: %1</source>
        <translation>Registros no listados: %1</translation>
    </message>
    <message>
        <source>This card holds a UHF RFID object and magnetic tracks: one print cannot write both. Nothing was written or printed.</source>
        <translation>Esta tarjeta contiene un objeto RFID UHF y pistas magnéticas: una impresión no puede escribir ambos. No se escribió ni imprimió nada.</translation>
    </message>
    <message>
        <source>This card holds a UHF RFID object: a print that captures contactless UIDs cannot also write its tag. Nothing was read or printed.</source>
        <translation>Esta tarjeta contiene un objeto RFID UHF: una impresión que captura UID sin contacto no puede escribir también su etiqueta. No se leyó ni imprimió nada.</translation>
    </message>
</context>
<context>
    <name>PrinterSDKThread</name>
    <message>
        <source>read error:</source>
        <translation>error de lectura:</translation>
    </message>
</context>
<context>
    <name>PropertyBar_Print</name>
    <message>
        <source>Front</source>
        <translation>Anverso</translation>
    </message>
    <message>
        <source>back</source>
        <translation>reverso</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>DataBase open fail.</source>
        <translation>Error al abrir la base de datos.</translation>
    </message>
    <message>
        <source>DataBase record is empty.</source>
        <translation>El registro de la base de datos está vacío.</translation>
    </message>
    <message>
        <source>Primatykey record formal error.</source>
        <translation>Error de formato del registro de clave principal.</translation>
    </message>
    <message>
        <source>Database query fail.</source>
        <translation>Error en la consulta de la base de datos.</translation>
    </message>
    <message>
        <source>Plaquette</source>
        <translation>Plaquette</translation>
    </message>
    <message>
        <source>The operation could not be completed. 
Because the %1 card is opening.</source>
        <translation>No se pudo completar la operación. 
La tarjeta %1 está abierta.</translation>
    </message>
    <message>
        <source>Failed to connect!</source>
        <translation>¡Error al conectar!</translation>
    </message>
    <message>
        <source>Close Current Database table: %1</source>
        <translation>Cerrar la tabla de base de datos actual: %1</translation>
    </message>
    <message>
        <source>Database file:%1 does not exist!</source>
        <translation>¡El archivo de base de datos %1 no existe!</translation>
    </message>
    <message>
        <source>The help could not be opened:</source>
        <translation>No se pudo abrir la ayuda:</translation>
    </message>
    <message>
        <source>the local database refused the table</source>
        <translation>la base de datos local rechazó la tabla</translation>
    </message>
    <message>
        <source>line %1: a quoted cell does not end on its line</source>
        <translation>línea %1: una celda entre comillas no termina en su línea</translation>
    </message>
    <message>
        <source>the first line must name the columns and the second give their kinds</source>
        <translation>la primera línea debe nombrar las columnas y la segunda indicar sus tipos</translation>
    </message>
    <message>
        <source>line 2 gives a different number of kinds (%1) than the first line has columns (%2)</source>
        <translation>la línea 2 indica un número de tipos (%1) distinto del número de columnas de la primera línea (%2)</translation>
    </message>
    <message>
        <source>a column is named &quot;%1&quot;, a name the program keeps for its own key</source>
        <translation>una columna se llama «%1», un nombre que el programa reserva para su propia clave</translation>
    </message>
    <message>
        <source>the column name &quot;%1&quot; appears twice</source>
        <translation>el nombre de columna «%1» aparece dos veces</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a column name the program accepts</source>
        <translation>«%1» no es un nombre de columna que el programa acepte</translation>
    </message>
    <message>
        <source>line 2: the kind &quot;%1&quot; is neither text nor picture</source>
        <translation>línea 2: el tipo «%1» no es ni text ni picture</translation>
    </message>
    <message>
        <source>line %1 has a different number of cells (%2) than the first line has columns (%3)</source>
        <translation>la línea %1 tiene un número de celdas (%2) distinto del número de columnas de la primera línea (%3)</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>el archivo supera los %1 MB</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>no se puede leer el archivo (%1)</translation>
    </message>
</context>
<context>
    <name>QtDBTabelModel</name>
    <message>
        <source>Unable to find table </source>
        <translation>No se encuentra la tabla </translation>
    </message>
    <message>
        <source>No Fields to update</source>
        <translation>No hay campos que actualizar</translation>
    </message>
</context>
<context>
    <name>QuickToolbar</name>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Pin to top</source>
        <translation>Fijar arriba</translation>
    </message>
    <message>
        <source>UnTopping</source>
        <translation>Desfijar</translation>
    </message>
</context>
<context>
    <name>RFIDSettings</name>
    <message>
        <source>Encoding</source>
        <translation>Codificación</translation>
    </message>
    <message>
        <source>MIFARE</source>
        <translation>MIFARE</translation>
    </message>
    <message>
        <source>Magnetic Stripe</source>
        <translation>Banda magnética</translation>
    </message>
    <message>
        <source>ID Card</source>
        <translation>Documento de identidad</translation>
    </message>
    <message>
        <source>CPU Card</source>
        <translation>Tarjeta CPU</translation>
    </message>
    <message>
        <source>MagStripe</source>
        <translation>Banda magn.</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Contactless</source>
        <translation>Sin contacto</translation>
    </message>
</context>
<context>
    <name>ReaderCardDlg</name>
    <message>
        <source>Printer:</source>
        <translation>Impresora:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Move to encoder Success</source>
        <translation>Movido al codificador correctamente</translation>
    </message>
    <message>
        <source>Out Card Success</source>
        <translation>Tarjeta expulsada correctamente</translation>
    </message>
</context>
<context>
    <name>RecordFailure</name>
    <message>
        <source>The database &quot;%1&quot; has no table &quot;%2&quot;.</source>
        <translation>La base de datos «%1» no tiene la tabla «%2».</translation>
    </message>
    <message>
        <source>The table &quot;%1&quot; of the database &quot;%2&quot; has no column &quot;%3&quot;.</source>
        <translation>La tabla «%1» de la base de datos «%2» no tiene la columna «%3».</translation>
    </message>
    <message>
        <source>Table not found!</source>
        <translation>¡No se encuentra la tabla!</translation>
    </message>
    <message>
        <source>Column not found!</source>
        <translation>¡No se encuentra la columna!</translation>
    </message>
</context>
<context>
    <name>ReportHeaderView</name>
    <message>
        <source>Save modified data before sort column?</source>
        <translation>¿Guardar los datos modificados antes de ordenar la columna?</translation>
    </message>
    <message>
        <source>If you do not save, you cannot sort !</source>
        <translation>¡Si no guarda, no podrá ordenar!</translation>
    </message>
</context>
<context>
    <name>ReportSearchDialog</name>
    <message>
        <source>Search or Replace</source>
        <translation>Buscar o reemplazar</translation>
    </message>
    <message>
        <source>Search Content:</source>
        <translation>Contenido de búsqueda:</translation>
    </message>
    <message>
        <source>Precise Search</source>
        <translation>Búsqueda exacta</translation>
    </message>
    <message>
        <source>Replace Content</source>
        <translation>Contenido de reemplazo</translation>
    </message>
    <message>
        <source>Replace all the Columns</source>
        <translation>Reemplazar en todas las columnas</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Reemplazar todo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ReportSpace</name>
    <message>
        <source>total</source>
        <translation>total</translation>
    </message>
    <message>
        <source>item</source>
        <translation>elementos</translation>
    </message>
    <message>
        <source>20 items/page</source>
        <translation>20 elementos/página</translation>
    </message>
    <message>
        <source>50 items/page</source>
        <translation>50 elementos/página</translation>
    </message>
    <message>
        <source>100 items/page</source>
        <translation>100 elementos/página</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Ir a</translation>
    </message>
</context>
<context>
    <name>ReportTableView</name>
    <message>
        <source>All Supported Formats(*.bmp *.png *.jpg *.svg)</source>
        <translation>Todos los formatos admitidos (*.bmp *.png *.jpg *.svg)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Updata</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Generate card</source>
        <translation>Generar tarjeta</translation>
    </message>
</context>
<context>
    <name>ResolutionSelectDialog</name>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Define</source>
        <translation>Definir</translation>
    </message>
    <message>
        <source> dpi</source>
        <translation> ppp</translation>
    </message>
    <message>
        <source>Range: 72~1200 dpi</source>
        <translation>Rango: 72~1200 ppp</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>RotationPart</name>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
</context>
<context>
    <name>SINCardReaderInternal</name>
    <message>
        <source>Build recource manager fail.</source>
        <translation>Error al crear el administrador de recursos.</translation>
    </message>
    <message>
        <source>Cardreader not Exist.</source>
        <translation>El lector de tarjetas no existe.</translation>
    </message>
    <message>
        <source>Cardreader disconnect fail.</source>
        <translation>Error al desconectar el lector de tarjetas.</translation>
    </message>
    <message>
        <source>Release resource Manager fail.</source>
        <translation>Error al liberar el administrador de recursos.</translation>
    </message>
    <message>
        <source>Cardreader connect fail.</source>
        <translation>Error al conectar el lector de tarjetas.</translation>
    </message>
    <message>
        <source>Read card fail.</source>
        <translation>Error al leer la tarjeta.</translation>
    </message>
    <message>
        <source>Data transmit fail.</source>
        <translation>Error en la transmisión de datos.</translation>
    </message>
    <message>
        <source>Data begin Transaction fail.</source>
        <translation>Error al iniciar la transacción de datos.</translation>
    </message>
    <message>
        <source>Data end Transaction fail.</source>
        <translation>Error al finalizar la transacción de datos.</translation>
    </message>
    <message>
        <source>Unknow Error.</source>
        <translation>Error desconocido.</translation>
    </message>
    <message>
        <source>CardReaderLibraryInit fail!</source>
        <translation>¡Error al inicializar la biblioteca del lector de tarjetas!</translation>
    </message>
</context>
<context>
    <name>SalviaWidget</name>
    <message>
        <source>Health card read</source>
        <translation>Lectura de tarjeta sanitaria</translation>
    </message>
    <message>
        <source>usb port:</source>
        <translation>puerto USB:</translation>
    </message>
    <message>
        <source>Start read</source>
        <translation>Iniciar lectura</translation>
    </message>
    <message>
        <source>Stop read</source>
        <translation>Detener lectura</translation>
    </message>
</context>
<context>
    <name>SearchCardResultTopTip</name>
    <message>
        <source>Search Result</source>
        <translation>Resultado de la búsqueda</translation>
    </message>
    <message>
        <source>Not Found!</source>
        <translation>¡No encontrado!</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Reverso</translation>
    </message>
</context>
<context>
    <name>Section2DComponent</name>
    <message>
        <source>2D component</source>
        <translation>Componente 2D</translation>
    </message>
    <message>
        <source>type</source>
        <translation>tipo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>data</source>
        <translation>datos</translation>
    </message>
</context>
<context>
    <name>SectionAztecCode</name>
    <message>
        <source>Auto resize</source>
        <translation>Tamaño automático</translation>
    </message>
    <message>
        <source>Adjust size to</source>
        <translation>Ajustar tamaño a</translation>
    </message>
    <message>
        <source>Min Error Correction</source>
        <translation>Corrección de errores mínima</translation>
    </message>
</context>
<context>
    <name>SectionDataMatrix</name>
    <message>
        <source>Adjust Size</source>
        <translation>Ajustar tamaño</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Suppress rectangular symbols</source>
        <translation>Suprimir símbolos rectangulares</translation>
    </message>
</context>
<context>
    <name>SectionDatabarExpandedStacked</name>
    <message>
        <source>Num. of columns</source>
        <translation>Núm. de columnas</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
</context>
<context>
    <name>SectionEncoding</name>
    <message>
        <source>Encoding</source>
        <translation>Codificación</translation>
    </message>
</context>
<context>
    <name>SectionMicroPDF417</name>
    <message>
        <source>Row height</source>
        <translation>Alto de fila</translation>
    </message>
    <message>
        <source>Num. of data column</source>
        <translation>Núm. de columnas de datos</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
</context>
<context>
    <name>SectionMicroQR</name>
    <message>
        <source>Auto resize</source>
        <translation>Tamaño automático</translation>
    </message>
    <message>
        <source>Adjust size</source>
        <translation>Ajustar tamaño</translation>
    </message>
    <message>
        <source>Add error correction</source>
        <translation>Añadir corrección de errores</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Quartile</source>
        <translation>Cuartil</translation>
    </message>
</context>
<context>
    <name>SectionMsiPlessey</name>
    <message>
        <source>Check digit</source>
        <translation>Dígito de control</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Mod 11</source>
        <translation>Mód 11</translation>
    </message>
</context>
<context>
    <name>SectionPDF417</name>
    <message>
        <source>Row height</source>
        <translation>Alto de fila</translation>
    </message>
    <message>
        <source>Num. of data column</source>
        <translation>Núm. de columnas de datos</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Error Correction Capacity</source>
        <translation>Capacidad de corrección de errores</translation>
    </message>
</context>
<context>
    <name>SectionQR</name>
    <message>
        <source>Auto resizing</source>
        <translation>Redimensionamiento automático</translation>
    </message>
    <message>
        <source>Adjust size</source>
        <translation>Ajustar tamaño</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Corrección de errores</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Quartile</source>
        <translation>Cuartil</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
</context>
<context>
    <name>SectionReadableText</name>
    <message>
        <source>Readable text</source>
        <translation>Texto legible</translation>
    </message>
    <message>
        <source>font family</source>
        <translation>fuente</translation>
    </message>
    <message>
        <source>font size(pt)</source>
        <translation>tamaño de fuente (pt)</translation>
    </message>
</context>
<context>
    <name>SectionUPC</name>
    <message>
        <source>Guard bar size</source>
        <translation>Tamaño de las barras de protección</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Language Setting</source>
        <translation>Configuración de idioma</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Update to lastest version.</source>
        <translation>Actualizar a la última versión.</translation>
    </message>
</context>
<context>
    <name>SignatureDlg</name>
    <message>
        <source>Signature Capture</source>
        <translation>Captura de firma</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Pen Pressure</source>
        <translation>Presión del lápiz</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SqlConnectDialog</name>
    <message>
        <source>Database Connection Wizard...</source>
        <translation>Asistente de conexión a base de datos...</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Atrás</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Siguiente &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Database Driver</source>
        <translation>Controlador de base de datos</translation>
    </message>
    <message>
        <source>Please select the database driver that identifies your database connection.</source>
        <translation>Seleccione el controlador de base de datos que identifica su conexión.</translation>
    </message>
    <message>
        <source>Datasource</source>
        <translation>Origen de datos</translation>
    </message>
    <message>
        <source>Please set the database driver options that you wish to connect.</source>
        <translation>Establezca las opciones del controlador de base de datos al que desea conectarse.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Data Source Name is empty </source>
        <translation>El nombre del origen de datos está vacío </translation>
    </message>
    <message>
        <source>Server or Database is empty</source>
        <translation>El servidor o la base de datos están vacíos</translation>
    </message>
    <message>
        <source>Sqlite3 file empty</source>
        <translation>El archivo Sqlite3 está vacío</translation>
    </message>
    <message>
        <source>Sqlite3 file is not exist</source>
        <translation>El archivo Sqlite3 no existe</translation>
    </message>
    <message>
        <source>Microsoft Access file empty</source>
        <translation>El archivo de Microsoft Access está vacío</translation>
    </message>
    <message>
        <source>Microsoft Access file is not exist</source>
        <translation>El archivo de Microsoft Access no existe</translation>
    </message>
    <message>
        <source>Microsoft Excel file empty</source>
        <translation>El archivo de Microsoft Excel está vacío</translation>
    </message>
    <message>
        <source>Microsoft Excel file is not exist</source>
        <translation>El archivo de Microsoft Excel no existe</translation>
    </message>
</context>
<context>
    <name>SqlGetInfoFromUID</name>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Cannot Open Database File
Please Close Database File and Retry.</source>
        <translation>No se puede abrir el archivo de base de datos
Cierre el archivo de base de datos y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>SqlOLEDB</name>
    <message>
        <source>Ole db exception fault</source>
        <translation>Error de excepción de OLE DB</translation>
    </message>
    <message>
        <source>Please try the following.
.Disconnect other connections to the database file and close.
.Ensure database file attributes are not read-only.
.Save the extension of the Excel file,&apos;xlsx&apos; as &apos;xls&apos; format.
.Ensure that the database driver is installed correctly.</source>
        <translation>Pruebe lo siguiente.
.Desconecte otras conexiones al archivo de base de datos y ciérrelo.
.Asegúrese de que el archivo de base de datos no sea de solo lectura.
.Guarde el archivo de Excel con extensión &apos;xlsx&apos; en formato &apos;xls&apos;.
.Asegúrese de que el controlador de base de datos esté instalado correctamente.</translation>
    </message>
    <message>
        <source>Please try the following.
.Disconnect other connections to the database file and close.
.Ensure database file attributes are not read-only.</source>
        <translation>Pruebe lo siguiente.
.Desconecte otras conexiones al archivo de base de datos y ciérrelo.
.Asegúrese de que el archivo de base de datos no sea de solo lectura.</translation>
    </message>
    <message>
        <source>DataBase open fail.</source>
        <translation>Error al abrir la base de datos.</translation>
    </message>
    <message>
        <source>PrimaryKey record format error.</source>
        <translation>Error de formato del registro de clave principal.</translation>
    </message>
</context>
<context>
    <name>SqlSettingMySQL</name>
    <message>
        <source>Connect infomation:</source>
        <translation>Información de conexión:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Base de datos:</translation>
    </message>
    <message>
        <source>Database Login infomation(Leave blank if empty):</source>
        <translation>Información de inicio de sesión de la base de datos (dejar en blanco si no hay):</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>User password:</source>
        <translation>Contraseña del usuario:</translation>
    </message>
</context>
<context>
    <name>SqlSettingODBC</name>
    <message>
        <source>User DSN</source>
        <translation>DSN de usuario</translation>
    </message>
    <message>
        <source>System DSN</source>
        <translation>DSN de sistema</translation>
    </message>
    <message>
        <source>File DSN</source>
        <translation>DSN de archivo</translation>
    </message>
    <message>
        <source>Data Source:</source>
        <translation>Origen de datos:</translation>
    </message>
    <message>
        <source>ODBC Datasource Administrator</source>
        <translation>Administrador de orígenes de datos ODBC</translation>
    </message>
    <message>
        <source>Login infomation(Leave blank if empty)</source>
        <translation>Información de inicio de sesión (dejar en blanco si no hay)</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>User Password:</source>
        <translation>Contraseña del usuario:</translation>
    </message>
    <message>
        <source>Open DSN file</source>
        <translation>Abrir archivo DSN</translation>
    </message>
    <message>
        <source>DSN File (*.DSN)</source>
        <translation>Archivo DSN (*.DSN)</translation>
    </message>
</context>
<context>
    <name>SqlSettingOLEDBACCESS</name>
    <message>
        <source>Select or enter the database file:</source>
        <translation>Seleccione o introduzca el archivo de base de datos:</translation>
    </message>
    <message>
        <source>Access file:</source>
        <translation>Archivo de Access:</translation>
    </message>
    <message>
        <source>Enter the login information if necessary:</source>
        <translation>Introduzca la información de inicio de sesión si es necesario:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>User password:</source>
        <translation>Contraseña del usuario:</translation>
    </message>
    <message>
        <source>Select Microsoft Access file</source>
        <translation>Seleccionar archivo de Microsoft Access</translation>
    </message>
</context>
<context>
    <name>SqlSettingOLEDBSQLSERVER</name>
    <message>
        <source>Enter the database connect information:</source>
        <translation>Introduzca la información de conexión de la base de datos:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Base de datos:</translation>
    </message>
    <message>
        <source>Enter the login information:</source>
        <translation>Introduzca la información de inicio de sesión:</translation>
    </message>
    <message>
        <source>Windows Authentication</source>
        <translation>Autenticación de Windows</translation>
    </message>
    <message>
        <source>SQL Server Authentication</source>
        <translation>Autenticación de SQL Server</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
</context>
<context>
    <name>SqlSettingSqlite</name>
    <message>
        <source>Database file:</source>
        <translation>Archivo de base de datos:</translation>
    </message>
    <message>
        <source>Select Microsoft Excel file</source>
        <translation>Seleccionar archivo de Microsoft Excel</translation>
    </message>
    <message>
        <source>Select Sqlite3 file</source>
        <translation>Seleccionar archivo Sqlite3</translation>
    </message>
</context>
<context>
    <name>SqlTypeWidget</name>
    <message>
        <source>If you use OLE-DB can not connect ACCESS, EXCEL,</source>
        <translation>Si OLE-DB no puede conectarse a ACCESS o EXCEL,</translation>
    </message>
    <message>
        <source>please download and install AccessDatabaseEngine.exe</source>
        <translation>descargue e instale AccessDatabaseEngine.exe</translation>
    </message>
    <message>
        <source>(Microsoft Access Database Engine 2010 Redistributable),</source>
        <translation>(Microsoft Access Database Engine 2010 Redistributable),</translation>
    </message>
    <message>
        <source>Or use ODBC connection.</source>
        <translation>o use una conexión ODBC.</translation>
    </message>
</context>
<context>
    <name>SwitcherBar</name>
    <message>
        <source>Attribute</source>
        <translation>Atributos</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Card Format</source>
        <translation>Formato de tarjeta</translation>
    </message>
</context>
<context>
    <name>TabPageCardDesign</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Guardar plantilla</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Save As Template</source>
        <translation>Guardar plantilla como</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print Template</source>
        <translation>Imprimir plantilla</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Nueva plantilla</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Abrir plantilla</translation>
    </message>
    <message>
        <source>Selector</source>
        <translation>Selector</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>1D Code</source>
        <translation>Código 1D</translation>
    </message>
    <message>
        <source>Barcode 1D</source>
        <translation>Código de barras 1D</translation>
    </message>
    <message>
        <source>2D Code</source>
        <translation>Código 2D</translation>
    </message>
    <message>
        <source>Barcode 2D</source>
        <translation>Código de barras 2D</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>DB Image</source>
        <translation>Imagen de BD</translation>
    </message>
    <message>
        <source>Database Image</source>
        <translation>Imagen de base de datos</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Camera Capture</source>
        <translation>Captura de cámara</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Signature Capture</source>
        <translation>Captura de firma</translation>
    </message>
    <message>
        <source>Fp</source>
        <translation>Huella</translation>
    </message>
    <message>
        <source>Fingerprint Capture</source>
        <translation>Captura de huella</translation>
    </message>
    <message>
        <source>UHF RFID</source>
        <translation>RFID UHF</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificación</translation>
    </message>
    <message>
        <source>Encoding Settings</source>
        <translation>Ajustes de codificación</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>Zoom automático</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
</context>
<context>
    <name>TabPageCardManagementHead</name>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Paste the card on the clipboard into the folder</source>
        <translation>Pegar en la carpeta la tarjeta del portapapeles</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Crear carpeta</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Eliminar carpeta</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Cambiar nombre de carpeta</translation>
    </message>
    <message>
        <source>Export folder</source>
        <translation>Exportar carpeta</translation>
    </message>
    <message>
        <source>Create Template</source>
        <translation>Crear plantilla</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Abrir plantilla</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Eliminar plantilla</translation>
    </message>
    <message>
        <source>Rename Template </source>
        <translation>Cambiar nombre de plantilla </translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation>Cambiar nombre de plantilla</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
</context>
<context>
    <name>TabPageClientsInfoEdit</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save changes to database</source>
        <translation>Guardar los cambios en la base de datos</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Refresh Local Database</source>
        <translation>Actualizar base de datos local</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>More info table options</source>
        <translation>Más opciones de la tabla de información</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Lock Table</source>
        <translation>Bloquear tabla</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>More column options</source>
        <translation>Más opciones de columna</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>More row options</source>
        <translation>Más opciones de fila</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find and replace</source>
        <translation>Buscar y reemplazar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export Info</source>
        <translation>Exportar información</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Import Info</source>
        <translation>Importar información</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Connect Database</source>
        <translation>Conectar base de datos</translation>
    </message>
    <message>
        <source>Refresh External Database</source>
        <translation>Actualizar base de datos externa</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>UnLock Table</source>
        <translation>Desbloquear tabla</translation>
    </message>
</context>
<context>
    <name>TabPageSystemSettings</name>
    <message>
        <source>System setting</source>
        <translation>Configuración del sistema</translation>
    </message>
    <message>
        <source>Here you can do some user preferences on the system</source>
        <translation>Aquí puede configurar sus preferencias del sistema</translation>
    </message>
</context>
<context>
    <name>TempFolderWidget</name>
    <message>
        <source>Folders:</source>
        <translation>Carpetas:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Carpeta nueva</translation>
    </message>
</context>
<context>
    <name>TextCounterPart</name>
    <message>
        <source>Value should not be larger than Max value.</source>
        <translation>El valor no debe ser mayor que el valor máximo.</translation>
    </message>
    <message>
        <source>Value should not be smaller than Min value.</source>
        <translation>El valor no debe ser menor que el valor mínimo.</translation>
    </message>
    <message>
        <source>Min value should not be larger than Max value.</source>
        <translation>El valor mínimo no debe ser mayor que el máximo.</translation>
    </message>
    <message>
        <source>Max value should not be smaller than Min value.</source>
        <translation>El valor máximo no debe ser menor que el mínimo.</translation>
    </message>
</context>
<context>
    <name>TextPopupWidget</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Please Enter Text</source>
        <translation>Introduzca el texto</translation>
    </message>
    <message>
        <source>Please Enter Barcode Data</source>
        <translation>Introduzca los datos del código de barras</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Print Save</source>
        <translation>Guardar impresión</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>Tarjeta nueva</translation>
    </message>
    <message>
        <source>Design Save</source>
        <translation>Guardar diseño</translation>
    </message>
    <message>
        <source>Save Design Card</source>
        <translation>Guardar la tarjeta diseñada</translation>
    </message>
    <message>
        <source>New Table</source>
        <translation>Tabla nueva</translation>
    </message>
    <message>
        <source>Save Database</source>
        <translation>Guardar base de datos</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>Guardar tabla</translation>
    </message>
    <message>
        <source>Refresh Database</source>
        <translation>Actualizar base de datos</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Switch Language</source>
        <translation>Cambiar idioma</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Acerca de nosotros</translation>
    </message>
    <message>
        <source>Help Document</source>
        <translation>Documento de ayuda</translation>
    </message>
    <message>
        <source>Custom Quick Toolbar</source>
        <translation>Personalizar barra de herramientas rápida</translation>
    </message>
    <message>
        <source>Customize toolbar</source>
        <translation>Personalizar barra de herramientas</translation>
    </message>
</context>
<context>
    <name>ToolBarMenu</name>
    <message>
        <source>Create Table</source>
        <translation>Crear tabla</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Copiar tabla</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Eliminar tabla</translation>
    </message>
    <message>
        <source>Rename Table</source>
        <translation>Cambiar nombre de tabla</translation>
    </message>
    <message>
        <source>Create Row</source>
        <translation>Crear fila</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Eliminar fila</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar fila</translation>
    </message>
    <message>
        <source>Paste Row</source>
        <translation>Pegar fila</translation>
    </message>
    <message>
        <source>Create Column</source>
        <translation>Crear columna</translation>
    </message>
    <message>
        <source>Modify Column</source>
        <translation>Modificar columna</translation>
    </message>
    <message>
        <source>Delete Column</source>
        <translation>Eliminar columna</translation>
    </message>
</context>
<context>
    <name>TopLeftCheckBoxMask</name>
    <message>
        <source>Press the Alt key to cancel multiple selections</source>
        <translation>Pulse la tecla Alt para cancelar la selección múltiple</translation>
    </message>
</context>
<context>
    <name>TopazSignatureDlg</name>
    <message>
        <source>Signature Capture</source>
        <translation>Captura de firma</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>pen width:</source>
        <translation>grosor del lápiz:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TypographyPart</name>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>color</source>
        <translation>color</translation>
    </message>
    <message>
        <source>char. spacing(%)</source>
        <translation>espaciado (%)</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Font Fmly</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>font size(pt)</source>
        <translation>tamaño de fuente (pt)</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espaciado</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absoluto</translation>
    </message>
    <message>
        <source>word spacing(mm)</source>
        <translation>espaciado entre palabras (mm)</translation>
    </message>
    <message>
        <source>stretch</source>
        <translation>estirar</translation>
    </message>
    <message>
        <source>Single Line</source>
        <translation>Una línea</translation>
    </message>
    <message>
        <source>Keep Aspect</source>
        <translation>Mantener proporción</translation>
    </message>
    <message>
        <source>Multi-line</source>
        <translation>Varias líneas</translation>
    </message>
    <message>
        <source>Word wrap</source>
        <translation>Ajuste de línea</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Cap.</source>
        <translation>May./min.</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>Mayúsculas</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <translation>Minúsculas</translation>
    </message>
    <message>
        <source>SmallCaps</source>
        <translation>Versalitas</translation>
    </message>
    <message>
        <source>Capitalize Word</source>
        <translation>Primera letra en mayúscula</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Original output</source>
        <translation>Salida original</translation>
    </message>
    <message>
        <source>Pinyin output</source>
        <translation>Salida en pinyin</translation>
    </message>
    <message>
        <source>char. spacing(mm)</source>
        <translation>espaciado (mm)</translation>
    </message>
</context>
<context>
    <name>UHFDirectWorker</name>
    <message>
        <source>Printer is busy.</source>
        <translation>La impresora está ocupada.</translation>
    </message>
    <message>
        <source>No available tag.</source>
        <translation>No hay ninguna etiqueta disponible.</translation>
    </message>
    <message>
        <source>read EPC error. the error code is: 0x</source>
        <translation>error al leer el EPC. el código de error es: 0x</translation>
    </message>
    <message>
        <source>read User data error. the error code is: 0x</source>
        <translation>error al leer los datos de usuario. el código de error es: 0x</translation>
    </message>
    <message>
        <source>write EPC error. the error code is: 0x</source>
        <translation>error al escribir el EPC. el código de error es: 0x</translation>
    </message>
    <message>
        <source>write USER data error. the error code is: 0x</source>
        <translation>error al escribir los datos de usuario. el código de error es: 0x</translation>
    </message>
    <message>
        <source>read TID data error. the error code is: 0x</source>
        <translation>error al leer los datos TID. el código de error es: 0x</translation>
    </message>
    <message>
        <source>read Kill-password error. the error code is: 0x</source>
        <translation>error al leer la contraseña kill. el código de error es: 0x</translation>
    </message>
    <message>
        <source>read Access-password error. the error code is: 0x</source>
        <translation>error al leer la contraseña de acceso. el código de error es: 0x</translation>
    </message>
    <message>
        <source>password length should be 4.</source>
        <translation>la longitud de la contraseña debe ser 4.</translation>
    </message>
    <message>
        <source>write Kill-password error. the error code is: 0x</source>
        <translation>error al escribir la contraseña kill. el código de error es: 0x</translation>
    </message>
    <message>
        <source>write Access-password error. the error code is: 0x</source>
        <translation>error al escribir la contraseña de acceso. el código de error es: 0x</translation>
    </message>
    <message>
        <source>password error.</source>
        <translation>contraseña incorrecta.</translation>
    </message>
    <message>
        <source>password should not be 0x00000000.</source>
        <translation>la contraseña no debe ser 0x00000000.</translation>
    </message>
    <message>
        <source>Kill Tag error. the error code is: 0x</source>
        <translation>error al desactivar la etiqueta. el código de error es: 0x</translation>
    </message>
    <message>
        <source>Open Port Error.</source>
        <translation>Error al abrir el puerto.</translation>
    </message>
    <message>
        <source>insert card error.</source>
        <translation>error al insertar la tarjeta.</translation>
    </message>
    <message>
        <source>eject card error.</source>
        <translation>error al expulsar la tarjeta.</translation>
    </message>
    <message>
        <source>get read power error.</source>
        <translation>error al obtener la potencia de lectura.</translation>
    </message>
    <message>
        <source>get write power error.</source>
        <translation>error al obtener la potencia de escritura.</translation>
    </message>
    <message>
        <source>get region error.</source>
        <translation>error al obtener la región.</translation>
    </message>
    <message>
        <source>set read power error.</source>
        <translation>error al establecer la potencia de lectura.</translation>
    </message>
    <message>
        <source>set write power error.</source>
        <translation>error al establecer la potencia de escritura.</translation>
    </message>
    <message>
        <source>set region error.</source>
        <translation>error al establecer la región.</translation>
    </message>
    <message>
        <source>The printer does not answer.</source>
        <translation>La impresora no responde.</translation>
    </message>
</context>
<context>
    <name>UHFEraseWorker</name>
    <message>
        <source>Printer is busy.</source>
        <translation>La impresora está ocupada.</translation>
    </message>
    <message>
        <source>No available tag.</source>
        <translation>No hay ninguna etiqueta disponible.</translation>
    </message>
    <message>
        <source>read EPC error. the error code is: 0x</source>
        <translation>error al leer el EPC. el código de error es: 0x</translation>
    </message>
    <message>
        <source>read User data error. the error code is: 0x</source>
        <translation>error al leer los datos de usuario. el código de error es: 0x</translation>
    </message>
    <message>
        <source>write EPC error. the error code is: 0x</source>
        <translation>error al escribir el EPC. el código de error es: 0x</translation>
    </message>
    <message>
        <source>write USER data error. the error code is: 0x</source>
        <translation>error al escribir los datos de usuario. el código de error es: 0x</translation>
    </message>
    <message>
        <source>read TID data error. the error code is: 0x</source>
        <translation>error al leer los datos TID. el código de error es: 0x</translation>
    </message>
    <message>
        <source>read Kill-password error. the error code is: 0x</source>
        <translation>error al leer la contraseña kill. el código de error es: 0x</translation>
    </message>
    <message>
        <source>read Access-password error. the error code is: 0x</source>
        <translation>error al leer la contraseña de acceso. el código de error es: 0x</translation>
    </message>
    <message>
        <source>password length should be 4.</source>
        <translation>la longitud de la contraseña debe ser 4.</translation>
    </message>
    <message>
        <source>write Kill-password error. the error code is: 0x</source>
        <translation>error al escribir la contraseña kill. el código de error es: 0x</translation>
    </message>
    <message>
        <source>write Access-password error. the error code is: 0x</source>
        <translation>error al escribir la contraseña de acceso. el código de error es: 0x</translation>
    </message>
    <message>
        <source>password error.</source>
        <translation>contraseña incorrecta.</translation>
    </message>
    <message>
        <source>password should not be 0x00000000.</source>
        <translation>la contraseña no debe ser 0x00000000.</translation>
    </message>
    <message>
        <source>Kill Tag error. the error code is: 0x</source>
        <translation>error al desactivar la etiqueta. el código de error es: 0x</translation>
    </message>
    <message>
        <source>Open Port Error.</source>
        <translation>Error al abrir el puerto.</translation>
    </message>
    <message>
        <source>Open HID Interface Error.</source>
        <translation>Error al abrir la interfaz HID.</translation>
    </message>
    <message>
        <source>No Reader Device.</source>
        <translation>No hay ningún lector.</translation>
    </message>
    <message>
        <source>insert card error.</source>
        <translation>error al insertar la tarjeta.</translation>
    </message>
    <message>
        <source>eject card error.</source>
        <translation>error al expulsar la tarjeta.</translation>
    </message>
    <message>
        <source>get read power error.</source>
        <translation>error al obtener la potencia de lectura.</translation>
    </message>
    <message>
        <source>get write power error.</source>
        <translation>error al obtener la potencia de escritura.</translation>
    </message>
    <message>
        <source>get region error.</source>
        <translation>error al obtener la región.</translation>
    </message>
    <message>
        <source>set read power error.</source>
        <translation>error al establecer la potencia de lectura.</translation>
    </message>
    <message>
        <source>set write power.</source>
        <translation>establecer la potencia de escritura.</translation>
    </message>
    <message>
        <source>set region error.</source>
        <translation>error al establecer la región.</translation>
    </message>
    <message>
        <source>The printer does not answer.</source>
        <translation>La impresora no responde.</translation>
    </message>
</context>
<context>
    <name>UHFRFIDDialog</name>
    <message>
        <source>UHF RFID</source>
        <translation>RFID UHF</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Lock Permanently</source>
        <translation>Bloquear permanentemente</translation>
    </message>
    <message>
        <source>UnLock Permanently</source>
        <translation>Desbloquear permanentemente</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Tag Content</source>
        <translation>Contenido de la etiqueta</translation>
    </message>
    <message>
        <source>Access control</source>
        <translation>Control de acceso</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Printer: </source>
        <translation>Impresora: </translation>
    </message>
    <message>
        <source>Device Status: </source>
        <translation>Estado del dispositivo: </translation>
    </message>
    <message>
        <source>Insert card to read</source>
        <translation>Insertar tarjeta para leer</translation>
    </message>
    <message>
        <source>Insert card to print</source>
        <translation>Insertar tarjeta para imprimir</translation>
    </message>
    <message>
        <source>Insert card</source>
        <translation>Insertar tarjeta</translation>
    </message>
    <message>
        <source>Eject card</source>
        <translation>Expulsar tarjeta</translation>
    </message>
    <message>
        <source>Tag Status:</source>
        <translation>Estado de la etiqueta:</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>Región:</translation>
    </message>
    <message>
        <source>Read Power: </source>
        <translation>Potencia de lectura: </translation>
    </message>
    <message>
        <source>Write Power: </source>
        <translation>Potencia de escritura: </translation>
    </message>
    <message>
        <source>Write according to the starting address:</source>
        <translation>Escribir desde la dirección inicial:</translation>
    </message>
    <message>
        <source>(Block size: 16 bits)</source>
        <translation>(Tamaño de bloque: 16 bits)</translation>
    </message>
    <message>
        <source>read</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>write</source>
        <translation>escribir</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Zona:</translation>
    </message>
    <message>
        <source>TID: </source>
        <translation>TID: </translation>
    </message>
    <message>
        <source>Access Pwd: </source>
        <translation>Contraseña de acceso: </translation>
    </message>
    <message>
        <source>Kill Pwd: </source>
        <translation>Contraseña kill: </translation>
    </message>
    <message>
        <source>Epc Block:</source>
        <translation>Bloque EPC:</translation>
    </message>
    <message>
        <source>User Block:</source>
        <translation>Bloque de usuario:</translation>
    </message>
    <message>
        <source>TID Block:</source>
        <translation>Bloque TID:</translation>
    </message>
    <message>
        <source>Access Block:</source>
        <translation>Bloque de acceso:</translation>
    </message>
    <message>
        <source>Kill Block:</source>
        <translation>Bloque kill:</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Format: </source>
        <translation>Formato: </translation>
    </message>
    <message>
        <source>Datetime: </source>
        <translation>Fecha y hora: </translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Value: </source>
        <translation>Valor: </translation>
    </message>
    <message>
        <source>Digit Num: </source>
        <translation>Núm. dígitos: </translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Preview: </source>
        <translation>Vista previa: </translation>
    </message>
    <message>
        <source>Table: </source>
        <translation>Tabla: </translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Columna: </translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Print failure card</source>
        <translation>Imprimir la tarjeta fallida</translation>
    </message>
    <message>
        <source>Display log file</source>
        <translation>Mostrar archivo de registro</translation>
    </message>
    <message>
        <source>Please create a UHF RFID object from the top toolbar first. </source>
        <translation>Cree primero un objeto RFID UHF desde la barra de herramientas superior. </translation>
    </message>
    <message>
        <source>The printer is busy with a print job.</source>
        <translation>La impresora está ocupada con un trabajo de impresión.</translation>
    </message>
    <message>
        <source>Operation Success</source>
        <translation>Operación correcta</translation>
    </message>
    <message>
        <source>Card is in position.</source>
        <translation>La tarjeta está en posición.</translation>
    </message>
    <message>
        <source>Card container is empty.</source>
        <translation>El depósito de tarjetas está vacío.</translation>
    </message>
    <message>
        <source>Insert card error.</source>
        <translation>Error al insertar la tarjeta.</translation>
    </message>
    <message>
        <source>There is no card.</source>
        <translation>No hay ninguna tarjeta.</translation>
    </message>
    <message>
        <source>Eject card error.</source>
        <translation>Error al expulsar la tarjeta.</translation>
    </message>
    <message>
        <source>Please create a UHF object from the advanced tool first. </source>
        <translation>Cree primero un objeto UHF desde las herramientas avanzadas. </translation>
    </message>
    <message>
        <source>No Reader Device.</source>
        <translation>No hay ningún lector.</translation>
    </message>
    <message>
        <source>Please select at least one area to write.</source>
        <translation>Seleccione al menos una zona para escribir.</translation>
    </message>
    <message>
        <source>Need to enter an integer multiple of 16.</source>
        <translation>Debe introducir un múltiplo entero de 16.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Tipo: </translation>
    </message>
    <message>
        <source>Content: </source>
        <translation>Contenido: </translation>
    </message>
    <message>
        <source>Please enter the Access password</source>
        <translation>Introduzca la contraseña de acceso</translation>
    </message>
    <message>
        <source>A counter of more than %1 digits does not fit the memory bank.</source>
        <translation>Un contador de más de %1 dígitos no cabe en el banco de memoria.</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>No available reader.</source>
        <translation>No hay ningún lector disponible.</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>hex</source>
        <translation>hex</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>EPC</source>
        <translation>EPC</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>USER</translation>
    </message>
    <message>
        <source>Kill password</source>
        <translation>Contraseña Kill</translation>
    </message>
    <message>
        <source>Access password</source>
        <translation>Contraseña de acceso</translation>
    </message>
    <message>
        <source>EPC hex data</source>
        <translation>Datos hexadecimales EPC</translation>
    </message>
    <message>
        <source>User hex data</source>
        <translation>Datos hexadecimales de usuario</translation>
    </message>
    <message>
        <source>The UHF object keeps its earlier data.</source>
        <translation>El objeto UHF conserva sus datos anteriores.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 está vacío.</translation>
    </message>
</context>
<context>
    <name>UltraLightDlg</name>
    <message>
        <source>Page:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Datos:</translation>
    </message>
    <message>
        <source>Move To Encoder</source>
        <translation>Mover al codificador</translation>
    </message>
    <message>
        <source>Eject Card</source>
        <translation>Expulsar tarjeta</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Invalid Page Number.</source>
        <translation>Número de página no válido.</translation>
    </message>
    <message>
        <source>No Available Card.</source>
        <translation>No hay ninguna tarjeta disponible.</translation>
    </message>
    <message>
        <source>Read Page Error!</source>
        <translation>¡Error al leer la página!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Page %1 holds lock or one-time bits: bits set there can never be cleared. Write it?</source>
        <translation>La página %1 contiene bits de bloqueo o de un solo uso: los bits activados allí nunca se podrán borrar. ¿Escribir?</translation>
    </message>
    <message>
        <source>Write Page Error!</source>
        <translation>¡Error al escribir la página!</translation>
    </message>
    <message>
        <source>Data: byte %1 holds one digit; type both digits of it, or leave it empty.</source>
        <translation>Datos: el byte %1 tiene un solo dígito; escriba sus dos dígitos o déjelo vacío.</translation>
    </message>
    <message>
        <source>Data: byte %1 is empty while a later byte is typed; fill it, or empty the bytes after it.</source>
        <translation>Datos: el byte %1 está vacío y hay un byte posterior escrito; rellénelo o vacíe los bytes siguientes.</translation>
    </message>
    <message>
        <source>Data is empty: type the bytes of the page.</source>
        <translation>Los datos están vacíos: escriba los bytes de la página.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>New Version Found</source>
        <translation>Nueva versión encontrada</translation>
    </message>
    <message>
        <source>Version Info:</source>
        <translation>Información de versión:</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Do not remind at next time.</source>
        <translation>No volver a recordar.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Checking ...</source>
        <translation>Comprobando ...</translation>
    </message>
    <message>
        <source>PL is up to date.</source>
        <translation>PL está actualizado.</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Operación cancelada</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Se agotó el tiempo de conexión</translation>
    </message>
    <message>
        <source>Update Package is broken.</source>
        <translation>El paquete de actualización está dañado.</translation>
    </message>
    <message>
        <source>Please check network connection.</source>
        <translation>Compruebe la conexión de red.</translation>
    </message>
</context>
<context>
    <name>UpdateEmpInfoDialog</name>
    <message>
        <source>Edit ID</source>
        <translation>Editar ID</translation>
    </message>
    <message>
        <source>Employee Name:</source>
        <translation>Nombre del empleado:</translation>
    </message>
    <message>
        <source>Employee Department:</source>
        <translation>Departamento del empleado:</translation>
    </message>
    <message>
        <source>Employee ID:</source>
        <translation>ID del empleado:</translation>
    </message>
    <message>
        <source>Camera Path:</source>
        <translation>Ruta de la cámara:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Manage Path:</source>
        <translation>Ruta de gestión:</translation>
    </message>
    <message>
        <source>Personal Path( If not From Camera ):</source>
        <translation>Ruta personal (si no es de la cámara):</translation>
    </message>
    <message>
        <source>crop</source>
        <translation>recortar</translation>
    </message>
    <message>
        <source>Save The Print Info to CSV file</source>
        <translation>Guardar la información de impresión en un archivo CSV</translation>
    </message>
    <message>
        <source>Read Card</source>
        <translation>Leer tarjeta</translation>
    </message>
    <message>
        <source>Get Image</source>
        <translation>Obtener imagen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Set Get Directory</source>
        <translation>Establecer carpeta de origen</translation>
    </message>
    <message>
        <source>Set Save Directory</source>
        <translation>Establecer carpeta de guardado</translation>
    </message>
    <message>
        <source>Select a Directory</source>
        <translation>Seleccionar una carpeta</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>Encoder Unavailabe!</source>
        <translation>¡Codificador no disponible!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Employee ID not allow empty</source>
        <translation>El ID del empleado no puede estar vacío</translation>
    </message>
    <message>
        <source>No Available Card!</source>
        <translation>¡No hay ninguna tarjeta disponible!</translation>
    </message>
    <message>
        <source>employeeData.xls does not exist</source>
        <translation>employeeData.xls no existe</translation>
    </message>
    <message>
        <source>Employee Not Found</source>
        <translation>Empleado no encontrado</translation>
    </message>
    <message>
        <source>Multi Employee Refer to the Same UID</source>
        <translation>Varios empleados remiten al mismo UID</translation>
    </message>
    <message>
        <source>Empty ID</source>
        <translation>ID vacío</translation>
    </message>
    <message>
        <source>Please Select a Directory to Get Photo!</source>
        <translation>¡Seleccione una carpeta de la que obtener la foto!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot name a photo file.</source>
        <translation>&quot;%1&quot; no puede dar nombre a un archivo de foto.</translation>
    </message>
    <message>
        <source>Please Select Photo Source Directory and Photo Storage Directory!</source>
        <translation>¡Seleccione la carpeta de origen y la carpeta de almacenamiento de fotos!</translation>
    </message>
    <message>
        <source>No Available Photo in Camera Directory</source>
        <translation>No hay ninguna foto disponible en la carpeta de la cámara</translation>
    </message>
    <message>
        <source>Invalid Information!</source>
        <translation>¡Información no válida!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot name a photo file. The photo is not saved.</source>
        <translation>&quot;%1&quot; no puede dar nombre a un archivo de foto. La foto no se ha guardado.</translation>
    </message>
    <message>
        <source>No Photo Storage Directory. The photo is not saved.</source>
        <translation>No hay carpeta de almacenamiento de fotos. La foto no se ha guardado.</translation>
    </message>
    <message>
        <source>Cannot save the photo to %1</source>
        <translation>No se puede guardar la foto en %1</translation>
    </message>
    <message>
        <source>Cannot Create a Print Record
Please Close Record File and Retry.</source>
        <translation>No se puede crear un registro de impresión
Cierre el archivo de registro y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>ViewFinder</name>
    <message>
        <source>No Available Camera.</source>
        <translation>No hay ninguna cámara disponible.</translation>
    </message>
    <message>
        <source>Camera Error: </source>
        <translation>Error de la cámara: </translation>
    </message>
    <message>
        <source>Face Detect Library Missing</source>
        <translation>Falta la biblioteca de detección de rostros</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>WaitProgressDlg</name>
    <message>
        <source>Handling ...</source>
        <translation>Procesando ...</translation>
    </message>
</context>
<context>
    <name>WorkSpace</name>
    <message>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>All Supported Formats(*.bmp *.png *.jpg *jpeg *.svg *.tif *.tiff)</source>
        <translation>Todos los formatos admitidos (*.bmp *.png *.jpg *jpeg *.svg *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Please Browse Image</source>
        <translation>Busque una imagen</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>This feature only supports Topaz and Wacom devices.
Please download and install the current device SDK.</source>
        <translation>Esta función solo admite dispositivos Topaz y Wacom.
Descargue e instale el SDK del dispositivo actual.</translation>
    </message>
    <message>
        <source>Download Topaz SDK</source>
        <translation>Descargar el SDK de Topaz</translation>
    </message>
    <message>
        <source>Download Wacom Driver</source>
        <translation>Descargar el controlador de Wacom</translation>
    </message>
    <message>
        <source>This feature only supports Topaz devices.
Please download and install the current device SDK.</source>
        <translation>Esta función solo admite dispositivos Topaz.
Descargue e instale el SDK del dispositivo actual.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>No fingerprint image detected!</source>
        <translation>¡No se ha detectado ninguna imagen de huella dactilar!</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read as a picture.
Please choose a BMP, PNG, JPG, SVG or TIFF image.</source>
        <translation>El archivo «%1» no se puede leer como imagen.
Elija una imagen BMP, PNG, JPG, SVG o TIFF.</translation>
    </message>
</context>
</TS>
