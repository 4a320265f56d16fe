<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Lizenzen</translation>
    </message>
</context>
<context>
    <name>AbstractUHFWorker</name>
    <message>
        <source>the error code is: 0x</source>
        <translation>Der Fehlercode lautet: 0x</translation>
    </message>
    <message>
        <source>kill open error.</source>
        <translation>Fehler beim Öffnen des Kill-Bereichs.</translation>
    </message>
    <message>
        <source>kill lock error.</source>
        <translation>Fehler beim Sperren des Kill-Bereichs.</translation>
    </message>
    <message>
        <source>kill lock permanently error.</source>
        <translation>Fehler beim dauerhaften Sperren des Kill-Bereichs.</translation>
    </message>
    <message>
        <source>kill unlock permanently error.</source>
        <translation>Fehler beim dauerhaften Entsperren des Kill-Bereichs.</translation>
    </message>
    <message>
        <source>access open error.</source>
        <translation>Fehler beim Öffnen des Zugriffsbereichs.</translation>
    </message>
    <message>
        <source>access lock error.</source>
        <translation>Fehler beim Sperren des Zugriffsbereichs.</translation>
    </message>
    <message>
        <source>access lock permanently error.</source>
        <translation>Fehler beim dauerhaften Sperren des Zugriffsbereichs.</translation>
    </message>
    <message>
        <source>access unlock permanently error.</source>
        <translation>Fehler beim dauerhaften Entsperren des Zugriffsbereichs.</translation>
    </message>
    <message>
        <source>epc open error.</source>
        <translation>Fehler beim Öffnen des EPC-Bereichs.</translation>
    </message>
    <message>
        <source>epc lock error.</source>
        <translation>Fehler beim Sperren des EPC-Bereichs.</translation>
    </message>
    <message>
        <source>epc lock permanently error.</source>
        <translation>Fehler beim dauerhaften Sperren des EPC-Bereichs.</translation>
    </message>
    <message>
        <source>epc unlock permanently error.</source>
        <translation>Fehler beim dauerhaften Entsperren des EPC-Bereichs.</translation>
    </message>
    <message>
        <source>TID open error.</source>
        <translation>Fehler beim Öffnen des TID-Bereichs.</translation>
    </message>
    <message>
        <source>TID lock error.</source>
        <translation>Fehler beim Sperren des TID-Bereichs.</translation>
    </message>
    <message>
        <source>TID lock permanently error.</source>
        <translation>Fehler beim dauerhaften Sperren des TID-Bereichs.</translation>
    </message>
    <message>
        <source>TID unlock permanently error.</source>
        <translation>Fehler beim dauerhaften Entsperren des TID-Bereichs.</translation>
    </message>
    <message>
        <source>user open error.</source>
        <translation>Fehler beim Öffnen des Benutzerbereichs.</translation>
    </message>
    <message>
        <source>user lock error.</source>
        <translation>Fehler beim Sperren des Benutzerbereichs.</translation>
    </message>
    <message>
        <source>user lock permanently error.</source>
        <translation>Fehler beim dauerhaften Sperren des Benutzerbereichs.</translation>
    </message>
    <message>
        <source>user unlock permanently error.</source>
        <translation>Fehler beim dauerhaften Entsperren des Benutzerbereichs.</translation>
    </message>
</context>
<context>
    <name>AlignmentBar</name>
    <message>
        <source>horizontal-distribution equally</source>
        <translation>Horizontal gleichmäßig verteilen</translation>
    </message>
    <message>
        <source>vertical-distribution equally.</source>
        <translation>Vertikal gleichmäßig verteilen.</translation>
    </message>
    <message>
        <source>align left.</source>
        <translation>Linksbündig.</translation>
    </message>
    <message>
        <source>align horizontal center.</source>
        <translation>Horizontal zentrieren.</translation>
    </message>
    <message>
        <source>align right.</source>
        <translation>Rechtsbündig.</translation>
    </message>
    <message>
        <source>align top.</source>
        <translation>Oben ausrichten.</translation>
    </message>
    <message>
        <source>align vertical center.</source>
        <translation>Vertikal zentrieren.</translation>
    </message>
    <message>
        <source>align bottom.</source>
        <translation>Unten ausrichten.</translation>
    </message>
</context>
<context>
    <name>BackgroundContainer</name>
    <message>
        <source>Print Background</source>
        <translation>Hintergrund drucken</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Default Folder</source>
        <translation>Standardordner</translation>
    </message>
    <message>
        <source>User Folder</source>
        <translation>Benutzerordner</translation>
    </message>
    <message>
        <source>White Color</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>More Color</source>
        <translation>Weitere Farben</translation>
    </message>
    <message>
        <source>Select Background Image Directory</source>
        <translation>Ordner für Hintergrundbilder wählen</translation>
    </message>
</context>
<context>
    <name>BarcodeCounterPart</name>
    <message>
        <source>Value should not be larger than Max value.</source>
        <translation>Der Wert darf nicht größer als der Höchstwert sein.</translation>
    </message>
    <message>
        <source>Value should not be smaller than Min value.</source>
        <translation>Der Wert darf nicht kleiner als der Mindestwert sein.</translation>
    </message>
    <message>
        <source>Min value should not be larger than Max value.</source>
        <translation>Der Mindestwert darf nicht größer als der Höchstwert sein.</translation>
    </message>
    <message>
        <source>Max value should not be smaller than Min value.</source>
        <translation>Der Höchstwert darf nicht kleiner als der Mindestwert sein.</translation>
    </message>
</context>
<context>
    <name>BarcodePart</name>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>height(mm)</source>
        <translation>Höhe (mm)</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>KeyBoard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>Barcodetyp</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>x(mm)</source>
        <translation>x (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Data Source</source>
        <translation>Datenquelle</translation>
    </message>
</context>
<context>
    <name>BatchPrintMonitorDialog</name>
    <message>
        <source>Batch Printing...</source>
        <translation>Stapeldruck...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Schreiben...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Stopping ...</source>
        <translation>Wird gestoppt ...</translation>
    </message>
</context>
<context>
    <name>BlockEditDlg</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Hex:</source>
        <translation>Hex:</translation>
    </message>
    <message>
        <source>General Purpose Byte</source>
        <translation>Allgemeines Byte</translation>
    </message>
    <message>
        <source>Key A:</source>
        <translation>Schlüssel A:</translation>
    </message>
    <message>
        <source>Key B:</source>
        <translation>Schlüssel B:</translation>
    </message>
    <message>
        <source>Access Condition:</source>
        <translation>Zugriffsbedingung:</translation>
    </message>
    <message>
        <source>GPB:</source>
        <translation>GPB:</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>%1 still shows the zeros the card reads in its place. Writing makes 000000000000 the key. Write it?</source>
        <translation>%1 zeigt noch die Nullen, die die Karte an dieser Stelle liest. Beim Schreiben wird 000000000000 zum Schlüssel. Schreiben?</translation>
    </message>
    <message>
        <source>Invalid Data.</source>
        <translation>Ungültige Daten.</translation>
    </message>
    <message>
        <source>invalid data.</source>
        <translation>ungültige Daten.</translation>
    </message>
    <message>
        <source>These access bytes do not agree with their inverted copies: the card would lock the sector for good. Nothing was written.</source>
        <translation>Diese Zugriffsbytes stimmen nicht mit ihren invertierten Kopien überein: Die Karte würde den Sektor dauerhaft sperren. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Key A</source>
        <translation>Schlüssel A</translation>
    </message>
    <message>
        <source>Key B</source>
        <translation>Schlüssel B</translation>
    </message>
</context>
<context>
    <name>BottomToolPagePrint</name>
    <message>
        <source>Design</source>
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Zoon In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoon Out</source>
        <translation>Verkleinern</translation>
    </message>
</context>
<context>
    <name>BrowseWidget</name>
    <message>
        <source>Local Database</source>
        <translation>Lokale Datenbank</translation>
    </message>
    <message>
        <source>./PL database.xls</source>
        <translation>./PL database.xls</translation>
    </message>
    <message>
        <source>Failed to export database!</source>
        <translation>Export der Datenbank fehlgeschlagen!</translation>
    </message>
    <message>
        <source>The provider was not found.
The program may not be installed correctly</source>
        <translation>Der Anbieter wurde nicht gefunden.
Das Programm ist möglicherweise nicht richtig installiert</translation>
    </message>
    <message>
        <source>Carry Out</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>The file has been exported, is it open now？</source>
        <translation>Die Datei wurde exportiert. Jetzt öffnen?</translation>
    </message>
    <message>
        <source>Exel file(*.xls *.xlsx *.accdb *.sqlite)</source>
        <translation>Excel-Datei (*.xls *.xlsx *.accdb *.sqlite)</translation>
    </message>
    <message>
        <source>Import %1 ?</source>
        <translation>%1 importieren?</translation>
    </message>
    <message>
        <source>Failed to import!</source>
        <translation>Import fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Please try the following.
.Disconnect other connections to the database file and close.
.Ensure database file attributes are not read-only.
.Save the extension of the Excel file,&apos;xlsx&apos; as &apos;xls&apos; format.
.Ensure that the database driver is installed correctly.</source>
        <translation>Bitte versuchen Sie Folgendes.
.Trennen Sie andere Verbindungen zur Datenbankdatei und schließen Sie sie.
.Stellen Sie sicher, dass die Datenbankdatei nicht schreibgeschützt ist.
.Speichern Sie die Excel-Datei mit der Endung &apos;xlsx&apos; im Format &apos;xls&apos;.
.Stellen Sie sicher, dass der Datenbanktreiber richtig installiert ist.</translation>
    </message>
    <message>
        <source>Column name or Table name should contain 
 Chinese characters,English letters, 
 Digits, underline only, and not be empty!</source>
        <translation>Spalten- oder Tabellennamen dürfen 
 nur chinesische Zeichen, lateinische Buchstaben, 
 Ziffern und Unterstriche enthalten und nicht leer sein!</translation>
    </message>
    <message>
        <source>Inserting database failed!</source>
        <translation>Einfügen in die Datenbank fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Edit table data</source>
        <translation>Tabellendaten bearbeiten</translation>
    </message>
    <message>
        <source>If you want to edit the table data,
please unlock it.</source>
        <translation>Um die Tabellendaten zu bearbeiten,
entsperren Sie die Tabelle bitte.</translation>
    </message>
    <message>
        <source>Only Excel workbooks (.xls, .xlsx), Access databases (.accdb) 
and SQLite databases (.sqlite) can be imported.</source>
        <translation>Nur Excel-Arbeitsmappen (.xls, .xlsx), Access-Datenbanken (.accdb) 
und SQLite-Datenbanken (.sqlite) können importiert werden.</translation>
    </message>
    <message>
        <source>The table already has a column named &quot;%1&quot;.</source>
        <translation>Die Tabelle hat bereits eine Spalte namens „%1“.</translation>
    </message>
    <message>
        <source>The table &quot;%1&quot; has %2 records in %3 columns; a sheet of an %4 file holds at most %5 records in %6 columns. Nothing was written.</source>
        <translation>Die Tabelle „%1“ hat %2 Datensätze in %3 Spalten; ein Blatt einer %4-Datei fasst höchstens %5 Datensätze in %6 Spalten. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The file has been exported. A workbook cell holds no picture, so these picture columns are empty in it: %1.
Open it now?</source>
        <translation>Die Datei wurde exportiert. Eine Zelle einer Arbeitsmappe fasst kein Bild, daher sind diese Bildspalten darin leer: %1.
Jetzt öffnen?</translation>
    </message>
</context>
<context>
    <name>CameraDialog</name>
    <message>
        <source>Camera Capture</source>
        <translation>Kameraaufnahme</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Face Detect</source>
        <translation>Gesichtserkennung</translation>
    </message>
    <message>
        <source>Photo Enhance</source>
        <translation>Fotoverbesserung</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Export image</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Export As An Image</source>
        <translation>Als Bild exportieren</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Reload Img.</source>
        <translation>Bild neu laden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Send to Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Raise up</source>
        <translation>Eine Ebene nach vorn</translation>
    </message>
    <message>
        <source>Lower Down</source>
        <translation>Eine Ebene nach hinten</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>All Supported Formats(*.bmp *.png *.jpg)</source>
        <translation>Alle unterstützten Formate (*.bmp *.png *.jpg)</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Database:</source>
        <translation>Datenbank:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>CardAddFirst</name>
    <message>
        <source>Add A New Card</source>
        <translation>Neue Karte hinzufügen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
</context>
<context>
    <name>CardFolder</name>
    <message>
        <source>Nothing to show</source>
        <translation>Nichts anzuzeigen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>CardFormatContainer</name>
    <message>
        <source>Size(mm):</source>
        <translation>Größe (mm):</translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Typ: </translation>
    </message>
    <message>
        <source>Card Settings</source>
        <translation>Karteneinstellungen</translation>
    </message>
    <message>
        <source>Overlayers:</source>
        <translation>Overlays:</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
</context>
<context>
    <name>CardInfoExpandable</name>
    <message>
        <source>Card Database Info</source>
        <translation>Datenbankinfo der Karte</translation>
    </message>
    <message>
        <source>Database: </source>
        <translation>Datenbank: </translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Aktuell:</translation>
    </message>
    <message>
        <source>Binded</source>
        <translation>Gebunden</translation>
    </message>
    <message>
        <source>Unbound.</source>
        <translation>Nicht gebunden.</translation>
    </message>
    <message>
        <source>Unbound</source>
        <translation>Nicht gebunden</translation>
    </message>
</context>
<context>
    <name>CardPrinterPQ5X</name>
    <message>
        <source>The printer library has no %1.</source>
        <translation>Die Druckerbibliothek enthält kein %1.</translation>
    </message>
    <message>
        <source>libInit error: </source>
        <translation>libInit-Fehler: </translation>
    </message>
    <message>
        <source>PQ5X library not init.</source>
        <translation>PQ5X-Bibliothek nicht initialisiert.</translation>
    </message>
    <message>
        <source>Don&apos;t find the printer</source>
        <translation>Drucker nicht gefunden</translation>
    </message>
    <message>
        <source>queryPrtStatus error: </source>
        <translation>queryPrtStatus-Fehler: </translation>
    </message>
    <message>
        <source>Ribbon End</source>
        <translation>Farbband zu Ende</translation>
    </message>
    <message>
        <source>card printer is not ready for print(mainStatus: %1, errStatus: %2, warningStatus: %3)</source>
        <translation>Der Kartendrucker ist nicht druckbereit (mainStatus: %1, errStatus: %2, warningStatus: %3)</translation>
    </message>
    <message>
        <source>cardMove error: </source>
        <translation>cardMove-Fehler: </translation>
    </message>
    <message>
        <source>feedCard error: </source>
        <translation>feedCard-Fehler: </translation>
    </message>
    <message>
        <source>getCardPos error: </source>
        <translation>getCardPos-Fehler: </translation>
    </message>
    <message>
        <source>mAGCardRead open error: </source>
        <translation>mAGCardRead-Fehler beim Öffnen: </translation>
    </message>
    <message>
        <source>rW_Mag_Read error: </source>
        <translation>rW_Mag_Read-Fehler: </translation>
    </message>
    <message>
        <source>Track %1 data is too long: %2 bytes, at most %3.</source>
        <translation>Daten der Spur %1 sind zu lang: %2 Bytes, höchstens %3.</translation>
    </message>
    <message>
        <source>rW_Mag_Write error: </source>
        <translation>rW_Mag_Write-Fehler: </translation>
    </message>
    <message>
        <source>cardprinter library uninit!</source>
        <translation>Kartendrucker-Bibliothek nicht initialisiert!</translation>
    </message>
    <message>
        <source>contactCPUReset open error: </source>
        <translation>contactCPUReset-Fehler beim Öffnen: </translation>
    </message>
    <message>
        <source>rW_FindCar error: </source>
        <translation>rW_FindCar-Fehler: </translation>
    </message>
    <message>
        <source>rW_CPU_Reset error: </source>
        <translation>rW_CPU_Reset-Fehler: </translation>
    </message>
    <message>
        <source>APDU command is too long: %1 characters, at most %2.</source>
        <translation>APDU-Befehl ist zu lang: %1 Zeichen, höchstens %2.</translation>
    </message>
    <message>
        <source>rW_CPU_APDU error: </source>
        <translation>rW_CPU_APDU-Fehler: </translation>
    </message>
    <message>
        <source>contactAPDU open error: </source>
        <translation>contactAPDU-Fehler beim Öffnen: </translation>
    </message>
    <message>
        <source>Track %1 holds &quot;~&quot;, which the magnetic encoder cannot read back (it parts the tracks with it): remove it from the track.</source>
        <translation>Spur %1 enthält „~“, das der Magnetcodierer nicht zurücklesen kann (er trennt damit die Spuren): Entfernen Sie es aus der Spur.</translation>
    </message>
</context>
<context>
    <name>CardType</name>
    <message>
        <source>Image path is empty!</source>
        <translation>Bildpfad ist leer!</translation>
    </message>
    <message>
        <source>Please check if the database 
picture path field is empty!</source>
        <translation>Bitte prüfen Sie, ob das Bildpfadfeld 
der Datenbank leer ist!</translation>
    </message>
    <message>
        <source>Image path does not exist!</source>
        <translation>Bildpfad existiert nicht!</translation>
    </message>
    <message>
        <source>Please check if the image path of 
the database does not exist!</source>
        <translation>Bitte prüfen Sie, ob der Bildpfad 
der Datenbank existiert!</translation>
    </message>
    <message>
        <source>No key value for record %1.</source>
        <translation>Kein Schlüsselwert für Datensatz %1.</translation>
    </message>
    <message>
        <source>数据更新失败</source>
        <translation>Aktualisierung der Daten fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>List of objects</source>
        <translation>Objektliste</translation>
    </message>
</context>
<context>
    <name>CardXmlSerializer</name>
    <message>
        <source>The database password could not be protected, so the card was not saved.</source>
        <translation>Das Datenbankkennwort konnte nicht geschützt werden, daher wurde die Karte nicht gespeichert.</translation>
    </message>
    <message>
        <source>The card file %1 could not be written: %2</source>
        <translation>Die Kartendatei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The card store could not be written.</source>
        <translation>Der Kartenspeicher konnte nicht beschrieben werden.</translation>
    </message>
    <message>
        <source>The card store could not be written: %1</source>
        <translation>Der Kartenspeicher konnte nicht beschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>CenterButtonMask</name>
    <message>
        <source>Design</source>
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>ContactDlg</name>
    <message>
        <source>Inject card success</source>
        <translation>Karte erfolgreich eingezogen</translation>
    </message>
</context>
<context>
    <name>ContactlessDlg</name>
    <message>
        <source>Inject card success</source>
        <translation>Karte erfolgreich eingezogen</translation>
    </message>
</context>
<context>
    <name>CounterPart</name>
    <message>
        <source>Counter</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Justify with zero</source>
        <translation>Mit Nullen auffüllen</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Param.</source>
        <translation>Param.</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>Num. Digit</source>
        <translation>Stellenzahl</translation>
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
        <translation>Reset-Info:</translation>
    </message>
    <message>
        <source>Commd:</source>
        <translation>Befehl:</translation>
    </message>
    <message>
        <source>Recv:</source>
        <translation>Empfangen:</translation>
    </message>
    <message>
        <source>Inject Card</source>
        <translation>Karte einziehen</translation>
    </message>
    <message>
        <source>Full Reset</source>
        <translation>Vollständiger Reset</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Eject Card</source>
        <translation>Karte ausgeben</translation>
    </message>
    <message>
        <source>Eject card success</source>
        <translation>Karte erfolgreich ausgegeben</translation>
    </message>
    <message>
        <source>The command holds &quot;%1&quot;, which is not a hexadecimal digit: type two of 0-9 and A-F for each byte, without spaces.</source>
        <translation>Der Befehl enthält „%1“, das keine Hexadezimalziffer ist: Geben Sie je Byte zwei Zeichen aus 0-9 und A-F ein, ohne Leerzeichen.</translation>
    </message>
    <message>
        <source>The command has %1 hexadecimal digits, an odd number: each byte takes two.</source>
        <translation>Der Befehl hat %1 Hexadezimalziffern, eine ungerade Zahl: Jedes Byte braucht zwei.</translation>
    </message>
</context>
<context>
    <name>CropWidget</name>
    <message>
        <source>Fit to Item Size Proportion</source>
        <translation>An Seitenverhältnis des Objekts anpassen</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DAOProtocol</name>
    <message>
        <source>Empty Data.</source>
        <translation>Leere Daten.</translation>
    </message>
</context>
<context>
    <name>DBConnectDlg</name>
    <message>
        <source>Set Database</source>
        <translation>Datenbank festlegen</translation>
    </message>
</context>
<context>
    <name>DatabaseConnectDialog</name>
    <message>
        <source>Local database</source>
        <translation>Lokale Datenbank</translation>
    </message>
    <message>
        <source>External database</source>
        <translation>Externe Datenbank</translation>
    </message>
    <message>
        <source>Connect to a local database</source>
        <translation>Mit lokaler Datenbank verbinden</translation>
    </message>
    <message>
        <source>Select a connected external database</source>
        <translation>Verbundene externe Datenbank wählen</translation>
    </message>
    <message>
        <source>New external database</source>
        <translation>Neue externe Datenbank</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DatabaseInfoExpandable</name>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Search row</source>
        <translation>Zeile suchen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Enter Text...</source>
        <translation>Text eingeben...</translation>
    </message>
    <message>
        <source>Image path is empty!</source>
        <translation>Bildpfad ist leer!</translation>
    </message>
    <message>
        <source>Please check if the database 
picture path field is empty!</source>
        <translation>Bitte prüfen Sie, ob das Bildpfadfeld 
der Datenbank leer ist!</translation>
    </message>
    <message>
        <source>Image path does not exist!</source>
        <translation>Bildpfad existiert nicht!</translation>
    </message>
    <message>
        <source>Please check if the image path of 
the database does not exist!</source>
        <translation>Bitte prüfen Sie, ob der Bildpfad 
der Datenbank existiert!</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 record!</source>
        <translation>Datensatz %1 nicht gefunden!</translation>
    </message>
</context>
<context>
    <name>DatetimePart</name>
    <message>
        <source>Date Time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Date Time Format</source>
        <translation>Datums- und Zeitformat</translation>
    </message>
</context>
<context>
    <name>EncodingMessages</name>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>EventChannel</name>
    <message>
        <source>Card File(*.plx)</source>
        <translation>Kartendatei (*.plx)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>card: %1</source>
        <translation>Karte: %1</translation>
    </message>
    <message>
        <source>The database to which the following cards </source>
        <translation>Die Datenbank, mit der die folgenden Karten </translation>
    </message>
    <message>
        <source> are connected will be disconnected at the same time:</source>
        <translation> verbunden sind, wird gleichzeitig getrennt:</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>Are You Sure Disconnect The Database Link ? 
</source>
        <translation>Möchten Sie die Datenbankverbindung wirklich trennen?
 
</translation>
    </message>
    <message>
        <source>Read failed</source>
        <translation>Lesen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Read successfully</source>
        <translation>Erfolgreich gelesen</translation>
    </message>
    <message>
        <source>Temporary file creation failed!</source>
        <translation>Temporäre Datei konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <source>Card name cannot be empty!</source>
        <translation>Der Kartenname darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Vorlage öffnen</translation>
    </message>
    <message>
        <source>Cards File(*.plx)</source>
        <translation>Kartendateien (*.plx)</translation>
    </message>
    <message>
        <source>Card Name</source>
        <translation>Kartenname</translation>
    </message>
    <message>
        <source>Create New Card</source>
        <translation>Neue Karte erstellen</translation>
    </message>
    <message>
        <source>Failed to New Card!</source>
        <translation>Neue Karte konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <source>New Card name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>Der neue Kartenname darf nur chinesische Zeichen, 
lateinische Buchstaben, Ziffern und Unterstriche enthalten 
und nicht leer sein!</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 existiert bereits.</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>System template cannot be changed!</source>
        <translation>Systemvorlagen können nicht geändert werden!</translation>
    </message>
    <message>
        <source>Close All Card Labels</source>
        <translation>Alle Kartenreiter schließen</translation>
    </message>
    <message>
        <source>Are You Sure You Want To Continue?</source>
        <translation>Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>New Card_</source>
        <translation>Neue Karte_</translation>
    </message>
    <message>
        <source>There is no card folder currently.
Please create a new card folder.</source>
        <translation>Derzeit gibt es keinen Kartenordner.
Bitte erstellen Sie einen neuen Kartenordner.</translation>
    </message>
    <message>
        <source>Select card folder</source>
        <translation>Kartenordner wählen</translation>
    </message>
    <message>
        <source>The same card already exists
 in the system template: %1</source>
        <translation>Dieselbe Karte existiert bereits
 in der Systemvorlage: %1</translation>
    </message>
    <message>
        <source>The same card already exists: %1</source>
        <translation>Dieselbe Karte existiert bereits: %1</translation>
    </message>
    <message>
        <source>Rename Card</source>
        <translation>Karte umbenennen</translation>
    </message>
    <message>
        <source>Failed to rename card!</source>
        <translation>Karte konnte nicht umbenannt werden!</translation>
    </message>
    <message>
        <source>Card name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>Der Kartenname darf nur chinesische Zeichen, 
lateinische Buchstaben, Ziffern und Unterstriche enthalten 
und nicht leer sein!</translation>
    </message>
    <message>
        <source>Please select card</source>
        <translation>Bitte wählen Sie eine Karte</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>Erfolgreich exportiert</translation>
    </message>
    <message>
        <source>Card export failed.</source>
        <translation>Export der Karte fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Please select the target Card and then 
click export.</source>
        <translation>Bitte wählen Sie die Zielkarte und 
klicken Sie dann auf Exportieren.</translation>
    </message>
    <message>
        <source>Please choose the exported folder</source>
        <translation>Bitte wählen Sie den Exportordner</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Folder name must not be empty.</source>
        <translation>Der Ordnername darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Folder cannot be named all.</source>
        <translation>Der Ordner darf nicht „Alle“ heißen.</translation>
    </message>
    <message>
        <source>Folder cannot be named User Template.</source>
        <translation>Der Ordner darf nicht „Benutzervorlage“ heißen.</translation>
    </message>
    <message>
        <source>Folder cannot be named System Template.</source>
        <translation>Der Ordner darf nicht „Systemvorlage“ heißen.</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Ordnername</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Ordner erstellen</translation>
    </message>
    <message>
        <source>Folder name already exist.</source>
        <translation>Der Ordnername existiert bereits.</translation>
    </message>
    <message>
        <source>Temp-</source>
        <translation>Temp-</translation>
    </message>
    <message>
        <source>%1 contains %2 which is opened!</source>
        <translation>%1 enthält %2, das geöffnet ist!</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Ordner umbenennen</translation>
    </message>
    <message>
        <source>Delete folder</source>
        <translation>Ordner löschen</translation>
    </message>
    <message>
        <source>Delete %1 ?</source>
        <translation>%1 löschen?</translation>
    </message>
    <message>
        <source>After deleting the card folder, the card folder 
cannot be recovered!</source>
        <translation>Nach dem Löschen kann der Kartenordner 
nicht wiederhergestellt werden!</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Please select subfile paste.</source>
        <translation>Bitte wählen Sie eine Unterdatei zum Einfügen.</translation>
    </message>
    <message>
        <source>Source template name conflicts with destinate.</source>
        <translation>Der Name der Quellvorlage kollidiert mit dem Ziel.</translation>
    </message>
    <message>
        <source>Paste failed!</source>
        <translation>Einfügen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>%1 rename failed.</source>
        <translation>%1 konnte nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>After deleting the card, the card cannot be 
recovered!</source>
        <translation>Nach dem Löschen kann die Karte 
nicht wiederhergestellt werden!</translation>
    </message>
    <message>
        <source>Failed to delete!</source>
        <translation>Löschen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Unbind the card from its database?</source>
        <translation>Die Karte von ihrer Datenbank lösen?</translation>
    </message>
    <message>
        <source>The columns chosen for the card&apos;s objects will be cleared.</source>
        <translation>Die für die Objekte der Karte gewählten Spalten werden geleert.</translation>
    </message>
    <message>
        <source>Card reading</source>
        <translation>Karte lesen</translation>
    </message>
</context>
<context>
    <name>ExInfoTabPage</name>
    <message>
        <source>The table cannot be read: %1
Refresh to read it again.</source>
        <translation>Die Tabelle kann nicht gelesen werden: %1
Aktualisieren, um sie erneut zu lesen.</translation>
    </message>
</context>
<context>
    <name>ExternalTableView</name>
    <message>
        <source>Generate card</source>
        <translation>Karte erzeugen</translation>
    </message>
</context>
<context>
    <name>FieldListWidget</name>
    <message>
        <source>Input keyword</source>
        <translation>Stichwort eingeben</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 record!</source>
        <translation>Datensatz %1 nicht gefunden!</translation>
    </message>
</context>
<context>
    <name>FileDataStreamHandle</name>
    <message>
        <source>Import Card</source>
        <translation>Karte importieren</translation>
    </message>
    <message>
        <source>Cards File(*.plx *.pl)</source>
        <translation>Kartendateien (*.plx *.pl)</translation>
    </message>
    <message>
        <source>Export Card</source>
        <translation>Karte exportieren</translation>
    </message>
    <message>
        <source>Card File(*.plx)</source>
        <translation>Kartendatei (*.plx)</translation>
    </message>
    <message>
        <source>Select a Directory</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>These delivered files could not be read and were not imported:</source>
        <translation>Diese mitgelieferten Dateien konnten nicht gelesen werden und wurden nicht importiert:</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... und %1 weitere.</translation>
    </message>
</context>
<context>
    <name>FillingColorPart</name>
    <message>
        <source>Filling</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Einfarbig</translation>
    </message>
    <message>
        <source>Linear Gradient</source>
        <translation>Linearer Verlauf</translation>
    </message>
    <message>
        <source>Radial Gradient</source>
        <translation>Radialer Verlauf</translation>
    </message>
    <message>
        <source>Conical Gradient</source>
        <translation>Konischer Verlauf</translation>
    </message>
    <message>
        <source>Fill type</source>
        <translation>Fülltyp</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Center X</source>
        <translation>Mitte X</translation>
    </message>
    <message>
        <source>Center Y</source>
        <translation>Mitte Y</translation>
    </message>
    <message>
        <source>Focal X</source>
        <translation>Brennpunkt X</translation>
    </message>
    <message>
        <source>Focal Y</source>
        <translation>Brennpunkt Y</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
</context>
<context>
    <name>FolderTabWidget</name>
    <message>
        <source>Enter your search term</source>
        <translation>Suchbegriff eingeben</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>GenerateCardDialog</name>
    <message>
        <source>Select the column object that generated the card</source>
        <translation>Spaltenobjekt wählen, das die Karte erzeugt</translation>
    </message>
    <message>
        <source>Select all Front(F)</source>
        <translation>Alle Vorderseite (F) wählen</translation>
    </message>
    <message>
        <source>Add column Object</source>
        <translation>Spaltenobjekt hinzufügen</translation>
    </message>
    <message>
        <source>Remove column Object</source>
        <translation>Spaltenobjekt entfernen</translation>
    </message>
    <message>
        <source>Selected columns</source>
        <translation>Gewählte Spalten</translation>
    </message>
    <message>
        <source>Select all Back(B)</source>
        <translation>Alle Rückseite (B) wählen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GeometryPart</name>
    <message>
        <source>Common</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Item ID</source>
        <translation>Objekt-ID</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Printable</source>
        <translation>Druckbar</translation>
    </message>
    <message>
        <source>Protect</source>
        <translation>Schützen</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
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
        <translation>Breite (mm)</translation>
    </message>
    <message>
        <source>height(mm)</source>
        <translation>Höhe (mm)</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Duplicate ID.</source>
        <translation>Doppelte ID.</translation>
    </message>
</context>
<context>
    <name>HexBytes</name>
    <message>
        <source>%1: &quot;%2&quot; is not a hexadecimal digit.</source>
        <translation>%1: „%2“ ist keine Hexadezimalziffer.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 ist leer.</translation>
    </message>
    <message>
        <source>%1: %2 hexadecimal digits, an odd number.</source>
        <translation>%1: %2 Hexadezimalziffern, eine ungerade Anzahl.</translation>
    </message>
    <message>
        <source>Type two of 0-9 and A-F for each byte; blanks may separate them.</source>
        <translation>Geben Sie für jedes Byte zwei Zeichen aus 0-9 und A-F ein; Leerzeichen dürfen sie trennen.</translation>
    </message>
</context>
<context>
    <name>HistoryRecord</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>total</source>
        <translation>gesamt</translation>
    </message>
    <message>
        <source>card(s)</source>
        <translation>Karte(n)</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Aufklappen</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>Nichts anzuzeigen</translation>
    </message>
    <message>
        <source>Unexpand</source>
        <translation>Zuklappen</translation>
    </message>
    <message>
        <source>Add New Record</source>
        <translation>Neuen Datensatz hinzufügen</translation>
    </message>
    <message>
        <source>Add a new record right now ~~</source>
        <translation>Jetzt einen neuen Datensatz hinzufügen ~~</translation>
    </message>
    <message>
        <source>Do you want to clear all history?</source>
        <translation>Möchten Sie den gesamten Verlauf löschen?</translation>
    </message>
    <message>
        <source>After clearing the history, the history cannot be 
recovered!</source>
        <translation>Nach dem Löschen kann der Verlauf 
nicht wiederhergestellt werden!</translation>
    </message>
</context>
<context>
    <name>ID_Card_Dlg</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Nation</source>
        <translation>Volkszugehörigkeit</translation>
    </message>
    <message>
        <source>Birth</source>
        <translation>Geburt</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Depart</source>
        <translation>Behörde</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Gültig bis</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>No Available ID Card!</source>
        <translation>Kein Ausweis verfügbar!</translation>
    </message>
    <message>
        <source>Cannot Read ID Card</source>
        <translation>Ausweis kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Please select an import mode</source>
        <translation>Bitte wählen Sie eine Importart</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>Anhängen</translation>
    </message>
    <message>
        <source>Import table added to current data table</source>
        <translation>Importierte Tabelle an die aktuelle Datentabelle anhängen</translation>
    </message>
    <message>
        <source>Corver</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Import table replaced with current table</source>
        <translation>Importierte Tabelle ersetzt die aktuelle Tabelle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>InfoBrowseWidget</name>
    <message>
        <source>Enter your search term</source>
        <translation>Suchbegriff eingeben</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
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
        <translation>Anpassen...</translation>
    </message>
    <message>
        <source>Local Database</source>
        <translation>Lokale Datenbank</translation>
    </message>
    <message>
        <source>Save %1 modified data before level ?</source>
        <translation>Geänderte Daten von %1 vor dem Verlassen speichern?</translation>
    </message>
    <message>
        <source>Save modified data error!</source>
        <translation>Fehler beim Speichern der geänderten Daten!</translation>
    </message>
    <message>
        <source>Save modified data Success!</source>
        <translation>Geänderte Daten erfolgreich gespeichert!</translation>
    </message>
</context>
<context>
    <name>InfoTabWidget</name>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>InfoWidget</name>
    <message>
        <source>Edit table data</source>
        <translation>Tabellendaten bearbeiten</translation>
    </message>
    <message>
        <source>If you want to edit the table data,
please unlock it.</source>
        <translation>Um die Tabellendaten zu bearbeiten,
entsperren Sie die Tabelle bitte.</translation>
    </message>
    <message>
        <source>No info tables !</source>
        <translation>Keine Infotabellen!</translation>
    </message>
    <message>
        <source>Please create info tables first !</source>
        <translation>Bitte erstellen Sie zuerst Infotabellen!</translation>
    </message>
    <message>
        <source>No columns data!</source>
        <translation>Keine Spaltendaten!</translation>
    </message>
    <message>
        <source>Please create columns first!</source>
        <translation>Bitte erstellen Sie zuerst Spalten!</translation>
    </message>
    <message>
        <source>Create Table</source>
        <translation>Tabelle erstellen</translation>
    </message>
    <message>
        <source>Failed to rename info !</source>
        <translation>Info konnte nicht umbenannt werden!</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Tabelle kopieren</translation>
    </message>
    <message>
        <source>Failed to copy Info !</source>
        <translation>Info konnte nicht kopiert werden!</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Ordner umbenennen</translation>
    </message>
    <message>
        <source>Create Column</source>
        <translation>Spalte erstellen</translation>
    </message>
    <message>
        <source>Failed to create column !</source>
        <translation>Spalte konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <source>Modify Column</source>
        <translation>Spalte ändern</translation>
    </message>
    <message>
        <source>Failed to modify column name !</source>
        <translation>Spaltenname konnte nicht geändert werden!</translation>
    </message>
    <message>
        <source>Column name already exist.</source>
        <translation>Der Spaltenname existiert bereits.</translation>
    </message>
    <message>
        <source>Info name already exist.</source>
        <translation>Der Infoname existiert bereits.</translation>
    </message>
    <message>
        <source>Column name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>Der Spaltenname darf nur chinesische Zeichen, 
lateinische Buchstaben, Ziffern und Unterstriche enthalten 
und nicht leer sein!</translation>
    </message>
    <message>
        <source>Info name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>Der Infoname darf nur chinesische Zeichen, 
lateinische Buchstaben, Ziffern und Unterstriche enthalten 
und nicht leer sein!</translation>
    </message>
    <message>
        <source>Column Name</source>
        <translation>Spaltenname</translation>
    </message>
    <message>
        <source>Info Name</source>
        <translation>Infoname</translation>
    </message>
    <message>
        <source>Copy Info Table error !</source>
        <translation>Fehler beim Kopieren der Infotabelle!</translation>
    </message>
    <message>
        <source>Please try again !</source>
        <translation>Bitte versuchen Sie es erneut!</translation>
    </message>
    <message>
        <source>Delete %1 ?</source>
        <translation>%1 löschen?</translation>
    </message>
    <message>
        <source>%1 delete error!</source>
        <translation>Fehler beim Löschen von %1!</translation>
    </message>
    <message>
        <source>Lock Table error!</source>
        <translation>Fehler beim Sperren der Tabelle!</translation>
    </message>
    <message>
        <source>Save modified data before refresh table?</source>
        <translation>Geänderte Daten vor dem Aktualisieren der Tabelle speichern?</translation>
    </message>
    <message>
        <source>Delete Field %1 ?</source>
        <translation>Feld %1 löschen?</translation>
    </message>
    <message>
        <source>Delete Field success!</source>
        <translation>Feld erfolgreich gelöscht!</translation>
    </message>
    <message>
        <source>Delete Field error!</source>
        <translation>Fehler beim Löschen des Feldes!</translation>
    </message>
    <message>
        <source>Create row error !</source>
        <translation>Fehler beim Erstellen der Zeile!</translation>
    </message>
    <message>
        <source>Delete Rows ?</source>
        <translation>Zeilen löschen?</translation>
    </message>
    <message>
        <source>Delete Rows success!</source>
        <translation>Zeilen erfolgreich gelöscht!</translation>
    </message>
    <message>
        <source>Delete Rows error!</source>
        <translation>Fehler beim Löschen der Zeilen!</translation>
    </message>
    <message>
        <source>None Data copied!</source>
        <translation>Keine Daten kopiert!</translation>
    </message>
    <message>
        <source>Paste Data Error!</source>
        <translation>Fehler beim Einfügen der Daten!</translation>
    </message>
    <message>
        <source>Save modified data Success!</source>
        <translation>Geänderte Daten erfolgreich gespeichert!</translation>
    </message>
    <message>
        <source>Save modified data error!</source>
        <translation>Fehler beim Speichern der geänderten Daten!</translation>
    </message>
    <message>
        <source>Save modified data before refresh table ?</source>
        <translation>Geänderte Daten vor dem Aktualisieren der Tabelle speichern?</translation>
    </message>
    <message>
        <source>Your search term could not be found 
or the end of file was already reached</source>
        <translation>Der Suchbegriff wurde nicht gefunden 
oder das Dateiende wurde bereits erreicht</translation>
    </message>
    <message>
        <source>Can not find a match record!</source>
        <translation>Kein passender Datensatz gefunden!</translation>
    </message>
</context>
<context>
    <name>LanguageSelectDlg</name>
    <message>
        <source>Switch Language:</source>
        <translation>Sprache wechseln:</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>The Language option will be activated
after Plaquette restarted.</source>
        <translation>Die Spracheinstellung wird
nach dem Neustart von Plaquette wirksam.</translation>
    </message>
    <message>
        <source>The language choice could not be saved.</source>
        <translation>Die Sprachauswahl konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>LanscapeBar</name>
    <message>
        <source>Front preview</source>
        <translation>Vorschau Vorderseite</translation>
    </message>
    <message>
        <source>Back preview</source>
        <translation>Vorschau Rückseite</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
</context>
<context>
    <name>LayerStack</name>
    <message>
        <source>Front</source>
        <translation>Vorderseite</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Rückseite</translation>
    </message>
</context>
<context>
    <name>LineGeometryPart</name>
    <message>
        <source>Common</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Item ID</source>
        <translation>Objekt-ID</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Printable</source>
        <translation>Druckbar</translation>
    </message>
    <message>
        <source>Protect</source>
        <translation>Schützen</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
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
        <translation>Linienstil</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>line width(mm)</source>
        <translation>Linienbreite (mm)</translation>
    </message>
</context>
<context>
    <name>MagStripeBatchDlg</name>
    <message>
        <source>Table:</source>
        <translation>Tabelle:</translation>
    </message>
    <message>
        <source>Track 1 Field:</source>
        <translation>Feld Spur 1:</translation>
    </message>
    <message>
        <source>Track 1 Content:</source>
        <translation>Inhalt Spur 1:</translation>
    </message>
    <message>
        <source>Track 2 Field:</source>
        <translation>Feld Spur 2:</translation>
    </message>
    <message>
        <source>Track 2 Content:</source>
        <translation>Inhalt Spur 2:</translation>
    </message>
    <message>
        <source>Track 3 Field:</source>
        <translation>Feld Spur 3:</translation>
    </message>
    <message>
        <source>Track 3 Content:</source>
        <translation>Inhalt Spur 3:</translation>
    </message>
    <message>
        <source>Database bound</source>
        <translation>Datenbank gebunden</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Aktuell:</translation>
    </message>
    <message>
        <source>Unbound Database</source>
        <translation>Datenbankbindung lösen</translation>
    </message>
    <message>
        <source>Batch Print</source>
        <translation>Stapeldruck</translation>
    </message>
    <message>
        <source>Batch Write</source>
        <translation>Stapelschreiben</translation>
    </message>
    <message>
        <source>Please select magnetic track Field.</source>
        <translation>Bitte wählen Sie das Magnetspurfeld.</translation>
    </message>
    <message>
        <source>Do you want to batch write information to tracks and print it?</source>
        <translation>Möchten Sie die Informationen stapelweise auf die Spuren schreiben und drucken?</translation>
    </message>
    <message>
        <source>Do you want to batch write information to the tracks and discharge the cards?</source>
        <translation>Möchten Sie die Informationen stapelweise auf die Spuren schreiben und die Karten ausgeben?</translation>
    </message>
</context>
<context>
    <name>MagStripeDlg</name>
    <message>
        <source>Printer:</source>
        <translation>Drucker:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Spur %1</translation>
    </message>
    <message>
        <source>Read Tracks</source>
        <translation>Spuren lesen</translation>
    </message>
    <message>
        <source>Card Out</source>
        <translation>Karte ausgeben</translation>
    </message>
    <message>
        <source>Set Database</source>
        <translation>Datenbank festlegen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Write Tracks</source>
        <translation>Spuren schreiben</translation>
    </message>
    <message>
        <source>Please select magnetic track.</source>
        <translation>Bitte wählen Sie eine Magnetspur.</translation>
    </message>
    <message>
        <source>Magnetic track data is empty.</source>
        <translation>Die Magnetspurdaten sind leer.</translation>
    </message>
    <message>
        <source>Write the information to the track and print it?</source>
        <translation>Informationen auf die Spur schreiben und drucken?</translation>
    </message>
    <message>
        <source>Read MagneticCard Success</source>
        <translation>Magnetkarte erfolgreich gelesen</translation>
    </message>
    <message>
        <source>Out Card Success</source>
        <translation>Karte erfolgreich ausgegeben</translation>
    </message>
    <message>
        <source>Write MagneticCard Success</source>
        <translation>Magnetkarte erfolgreich beschrieben</translation>
    </message>
</context>
<context>
    <name>MagneticThread</name>
    <message>
        <source>Unknown magnetic operation %1.</source>
        <translation>Unbekannter Magnetvorgang %1.</translation>
    </message>
</context>
<context>
    <name>MaskWidget</name>
    <message>
        <source>Front</source>
        <translation>Vorderseite</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Rückseite</translation>
    </message>
</context>
<context>
    <name>MifareClassicDlg</name>
    <message>
        <source>Sector:</source>
        <translation>Sektor:</translation>
    </message>
    <message>
        <source>Key Type:</source>
        <translation>Schlüsseltyp:</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>Schlüssel:</translation>
    </message>
    <message>
        <source>Read Sector</source>
        <translation>Sektor lesen</translation>
    </message>
    <message>
        <source>Move To Encoder</source>
        <translation>Zum Encoder bewegen</translation>
    </message>
    <message>
        <source>Eject Card</source>
        <translation>Karte ausgeben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Block 0</translation>
    </message>
    <message>
        <source>Block 1</source>
        <translation>Block 1</translation>
    </message>
    <message>
        <source>Block 2</source>
        <translation>Block 2</translation>
    </message>
    <message>
        <source>Block 3(Trailer)</source>
        <translation>Block 3 (Trailer)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Invalid Key Format.</source>
        <translation>Ungültiges Schlüsselformat.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Authenticate Error.</source>
        <translation>Authentifizierungsfehler.</translation>
    </message>
    <message>
        <source>Read Sector Error.</source>
        <translation>Fehler beim Lesen des Sektors.</translation>
    </message>
    <message>
        <source>No Available Card.</source>
        <translation>Keine Karte verfügbar.</translation>
    </message>
    <message>
        <source>Manufacturer Block</source>
        <translation>Herstellerblock</translation>
    </message>
    <message>
        <source>Write Block Error!</source>
        <translation>Fehler beim Schreiben des Blocks!</translation>
    </message>
</context>
<context>
    <name>MoveRecordWidget</name>
    <message>
        <source>Data record set</source>
        <translation>Datensatzmenge</translation>
    </message>
    <message>
        <source>Current Record:</source>
        <translation>Aktueller Datensatz:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh Record</source>
        <translation>Datensatz aktualisieren</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erster</translation>
    </message>
    <message>
        <source>The First Record</source>
        <translation>Erster Datensatz</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorheriger</translation>
    </message>
    <message>
        <source>Thse Previous Record</source>
        <translation>Vorheriger Datensatz</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Nächster</translation>
    </message>
    <message>
        <source>The Next Record</source>
        <translation>Nächster Datensatz</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzter</translation>
    </message>
    <message>
        <source>The Last Record</source>
        <translation>Letzter Datensatz</translation>
    </message>
    <message>
        <source>Detail Record</source>
        <translation>Datensatzdetails</translation>
    </message>
</context>
<context>
    <name>NavigationBar</name>
    <message>
        <source>Print Card</source>
        <translation>Karte drucken</translation>
    </message>
    <message>
        <source>Create Card</source>
        <translation>Karte erstellen</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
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
        <translation>Navigation ein-/ausklappen</translation>
    </message>
</context>
<context>
    <name>NewCardByDefine</name>
    <message>
        <source>Card Selection</source>
        <translation>Kartenauswahl</translation>
    </message>
    <message>
        <source>Card Type:</source>
        <translation>Kartentyp:</translation>
    </message>
    <message>
        <source>Card Oriention:</source>
        <translation>Kartenausrichtung:</translation>
    </message>
    <message>
        <source>Land.</source>
        <translation>Quer</translation>
    </message>
    <message>
        <source>Port.</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Card Name:</source>
        <translation>Kartenname:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Overlayers:</source>
        <translation>Overlays:</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Define</source>
        <translation>Definieren</translation>
    </message>
</context>
<context>
    <name>NoContactDlg</name>
    <message>
        <source>WriteTable:</source>
        <translation>Schreibtabelle:</translation>
    </message>
    <message>
        <source>PrimaryKey:</source>
        <translation>Primärschlüssel:</translation>
    </message>
    <message>
        <source>WriteColumn:</source>
        <translation>Schreibspalte:</translation>
    </message>
    <message>
        <source>Unbound Database</source>
        <translation>Datenbankbindung lösen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Please select primaryKey.</source>
        <translation>Bitte wählen Sie den Primärschlüssel.</translation>
    </message>
    <message>
        <source>Please select writeColumn.</source>
        <translation>Bitte wählen Sie die Schreibspalte.</translation>
    </message>
    <message>
        <source>The write column must differ from the primary key.</source>
        <translation>Die Schreibspalte muss sich vom Primärschlüssel unterscheiden.</translation>
    </message>
</context>
<context>
    <name>OLEDBTableModel</name>
    <message>
        <source>Ole db exception fault</source>
        <translation>OLE-DB-Ausnahmefehler</translation>
    </message>
    <message>
        <source>The row to write is not known.</source>
        <translation>Die zu schreibende Zeile ist nicht bekannt.</translation>
    </message>
</context>
<context>
    <name>ObjListWidget</name>
    <message>
        <source>Front</source>
        <translation>Vorderseite</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Rückseite</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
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
        <translation>Umriss und Form</translation>
    </message>
    <message>
        <source>Param.</source>
        <translation>Param.</translation>
    </message>
    <message>
        <source>No Outline</source>
        <translation>Kein Umriss</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Umriss</translation>
    </message>
    <message>
        <source>style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>line width(mm)</source>
        <translation>Linienbreite (mm)</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>x radius(mm)</source>
        <translation>x-Radius (mm)</translation>
    </message>
    <message>
        <source>edge</source>
        <translation>Kante</translation>
    </message>
    <message>
        <source>y radius(mm)</source>
        <translation>y-Radius (mm)</translation>
    </message>
    <message>
        <source>start angle</source>
        <translation>Startwinkel</translation>
    </message>
</context>
<context>
    <name>Overlayer</name>
    <message>
        <source>All Supported Formats(*.bmp *.png *.jpg)</source>
        <translation>Alle unterstützten Formate (*.bmp *.png *.jpg)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
</context>
<context>
    <name>OverlayerDialog</name>
    <message>
        <source>OverLayer setting:</source>
        <translation>Overlay-Einstellung:</translation>
    </message>
    <message>
        <source>Select the available overlayer and adjust the overlayer sequence.</source>
        <translation>Verfügbare Overlays wählen und ihre Reihenfolge anpassen.</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>alle wählen</translation>
    </message>
    <message>
        <source>Add overlayer</source>
        <translation>Overlay hinzufügen</translation>
    </message>
    <message>
        <source>Remove overlayer</source>
        <translation>Overlay entfernen</translation>
    </message>
    <message>
        <source>Move up overlayer</source>
        <translation>Overlay nach oben</translation>
    </message>
    <message>
        <source>Move down overlayer</source>
        <translation>Overlay nach unten</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Selected overlayer: </source>
        <translation>Gewählte Overlays: </translation>
    </message>
</context>
<context>
    <name>ParentTabBar</name>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Template </source>
        <translation>Vorlage </translation>
    </message>
</context>
<context>
    <name>PickupCard</name>
    <message>
        <source>Card Management</source>
        <translation>Kartenverwaltung</translation>
    </message>
    <message>
        <source>Cannot access the source template.</source>
        <translation>Auf die Quellvorlage kann nicht zugegriffen werden.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Card Name</source>
        <translation>Kartenname</translation>
    </message>
    <message>
        <source>Failed to paste card !</source>
        <translation>Karte konnte nicht eingefügt werden!</translation>
    </message>
    <message>
        <source>Card name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>Der Kartenname darf nur chinesische Zeichen, 
lateinische Buchstaben, Ziffern und Unterstriche enthalten 
und nicht leer sein!</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 existiert bereits.</translation>
    </message>
    <message>
        <source>Failed to Paste.</source>
        <translation>Einfügen fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>PicturePart</name>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Gray Scale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Crop Picture</source>
        <translation>Bild zuschneiden</translation>
    </message>
    <message>
        <source>Record with file path</source>
        <translation>Datensatz mit Dateipfad</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Ziffern</translation>
    </message>
    <message>
        <source>Flip Ver.</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Flip Hor.</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>No Gradient</source>
        <translation>Kein Verlauf</translation>
    </message>
    <message>
        <source>Linear Gradient</source>
        <translation>Linearer Verlauf</translation>
    </message>
    <message>
        <source>Radial Gradient</source>
        <translation>Radialer Verlauf</translation>
    </message>
    <message>
        <source>Conical Gradient</source>
        <translation>Konischer Verlauf</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Start X</source>
        <translation>Start X</translation>
    </message>
    <message>
        <source>Start Y</source>
        <translation>Start Y</translation>
    </message>
    <message>
        <source>End X</source>
        <translation>Ende X</translation>
    </message>
    <message>
        <source>End Y</source>
        <translation>Ende Y</translation>
    </message>
    <message>
        <source>Center radius</source>
        <translation>Mittelpunktradius</translation>
    </message>
    <message>
        <source>Focal radius</source>
        <translation>Brennpunktradius</translation>
    </message>
    <message>
        <source>Center X</source>
        <translation>Mitte X</translation>
    </message>
    <message>
        <source>Center Y</source>
        <translation>Mitte Y</translation>
    </message>
    <message>
        <source>Focal X</source>
        <translation>Brennpunkt X</translation>
    </message>
    <message>
        <source>Focal Y</source>
        <translation>Brennpunkt Y</translation>
    </message>
    <message>
        <source>Angle: </source>
        <translation>Winkel: </translation>
    </message>
    <message>
        <source>Database field</source>
        <translation>Datenbankfeld</translation>
    </message>
    <message>
        <source>Digital search</source>
        <translation>Zifferngesteuerte Suche</translation>
    </message>
    <message>
        <source>Keyword search</source>
        <translation>Stichwortsuche</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Please select an folder</source>
        <translation>Bitte wählen Sie einen Ordner</translation>
    </message>
    <message>
        <source>Note: select search in database</source>
        <translation>Hinweis: Suche in der Datenbank wählen</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Bild wählen</translation>
    </message>
</context>
<context>
    <name>PrintDialog_Design</name>
    <message>
        <source>Card Printing</source>
        <translation>Kartendruck</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Drucker:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Erweiterte Optionen</translation>
    </message>
    <message>
        <source>Clear Driver Options</source>
        <translation>Treiberoptionen zurücksetzen</translation>
    </message>
    <message>
        <source>Amount of
Cards:</source>
        <translation>Anzahl
Karten:</translation>
    </message>
    <message>
        <source>Print only current datatable start record </source>
        <translation>Nur den Startdatensatz der aktuellen Datentabelle drucken </translation>
    </message>
    <message>
        <source>Print Range:</source>
        <translation>Druckbereich:</translation>
    </message>
    <message>
        <source>Guide Table</source>
        <translation>Leittabelle</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Startdatensatz</translation>
    </message>
    <message>
        <source>End Record</source>
        <translation>Enddatensatz</translation>
    </message>
    <message>
        <source>Number of
Copies:</source>
        <translation>Anzahl
Kopien:</translation>
    </message>
    <message>
        <source>Front printed layer</source>
        <translation>Gedruckte Ebene Vorderseite</translation>
    </message>
    <message>
        <source>Back printed layer</source>
        <translation>Gedruckte Ebene Rückseite</translation>
    </message>
    <message>
        <source>Print black elements</source>
        <translation>Schwarze Elemente drucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Card Writing</source>
        <translation>Karte beschreiben</translation>
    </message>
    <message>
        <source>Write only current datatable start record </source>
        <translation>Nur den Startdatensatz der aktuellen Datentabelle schreiben </translation>
    </message>
    <message>
        <source>Write Range:</source>
        <translation>Schreibbereich:</translation>
    </message>
    <message>
        <source>Printing Range:</source>
        <translation>Druckbereich:</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Note: the tracks are written to the card, then it is printed.</source>
        <translation>Hinweis: Die Spuren werden auf die Karte geschrieben, dann wird sie gedruckt.</translation>
    </message>
    <message>
        <source>Note: each card&apos;s tracks are written, then the card is printed.</source>
        <translation>Hinweis: Die Spuren jeder Karte werden geschrieben, dann wird die Karte gedruckt.</translation>
    </message>
    <message>
        <source>Note: each card&apos;s tracks are written, then the card is ejected; nothing is printed.</source>
        <translation>Hinweis: Die Spuren jeder Karte werden geschrieben, dann wird die Karte ausgegeben; es wird nichts gedruckt.</translation>
    </message>
</context>
<context>
    <name>PrintLogDialog</name>
    <message>
        <source>Print record</source>
        <translation>Druckprotokoll</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PrintThreadObject</name>
    <message>
        <source>No UHF reader is set up for this printer.</source>
        <translation>Für diesen Drucker ist kein UHF-Leser eingerichtet.</translation>
    </message>
    <message>
        <source>The UHF reader of this printer is of an unknown kind.</source>
        <translation>Der UHF-Leser dieses Druckers ist von unbekannter Art.</translation>
    </message>
    <message>
        <source>Unknown print mode %1.</source>
        <translation>Unbekannter Druckmodus %1.</translation>
    </message>
    <message>
        <source>No card is being printed.</source>
        <translation>Es wird keine Karte gedruckt.</translation>
    </message>
    <message>
        <source>The printer refused the print job: %1</source>
        <translation>Der Drucker hat den Druckauftrag abgelehnt: %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>painter start failure</source>
        <translation>Zeichnen konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>The print queue of %1 cannot be read.</source>
        <translation>Die Druckwarteschlange von %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Fehlschlag</translation>
    </message>
    <message>
        <source>第</source>
        <translation>Karte </translation>
    </message>
    <message>
        <source>张</source>
        <translation>:</translation>
    </message>
    <message>
        <source>The UHF reader of the printer &quot;%1&quot; does not answer.</source>
        <translation>Der UHF-Leser des Druckers „%1“ antwortet nicht.</translation>
    </message>
    <message>
        <source>The UHF reader of the printer &quot;%1&quot; does not answer: %2</source>
        <translation>Der UHF-Leser des Druckers „%1“ antwortet nicht: %2</translation>
    </message>
    <message>
        <source>Not written.</source>
        <translation>Nicht geschrieben.</translation>
    </message>
</context>
<context>
    <name>PrintWidget_Print</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Num. cards</source>
        <translation>Anz. Karten</translation>
    </message>
    <message>
        <source>Num. copies</source>
        <translation>Anz. Kopien</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Drucker:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Erweiterte Optionen</translation>
    </message>
    <message>
        <source>Clear Driver Options</source>
        <translation>Treiberoptionen zurücksetzen</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Druckbereich</translation>
    </message>
    <message>
        <source>Data Sheet</source>
        <translation>Datenblatt</translation>
    </message>
    <message>
        <source>Current records</source>
        <translation>Aktuelle Datensätze</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Startdatensatz</translation>
    </message>
    <message>
        <source>End Record</source>
        <translation>Enddatensatz</translation>
    </message>
    <message>
        <source>Front printed layer</source>
        <translation>Gedruckte Ebene Vorderseite</translation>
    </message>
    <message>
        <source>Back printed layer</source>
        <translation>Gedruckte Ebene Rückseite</translation>
    </message>
    <message>
        <source>Print black elements</source>
        <translation>Schwarze Elemente drucken</translation>
    </message>
</context>
<context>
    <name>PrinterProcess</name>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>No printer is available.</source>
        <translation>Kein Drucker verfügbar.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Printer error!</source>
        <translation>Druckerfehler!</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These barcodes cannot be encoded:
%1
Print anyway?</source>
        <translation>Diese Barcodes können nicht codiert werden:
%1
Trotzdem drucken?</translation>
    </message>
    <message>
        <source>Record %1: %2</source>
        <translation>Datensatz %1: %2</translation>
    </message>
    <message>
        <source>Records not listed: %1</source>
        <translation>Nicht aufgeführte Datensätze: %1</translation>
    </message>
    <message>
        <source>This card holds a UHF RFID object and magnetic tracks: one print cannot write both. Nothing was written or printed.</source>
        <translation>Diese Karte enthält ein UHF-RFID-Objekt und Magnetspuren: Ein Druck kann nicht beides schreiben. Es wurde nichts geschrieben oder gedruckt.</translation>
    </message>
    <message>
        <source>This card holds a UHF RFID object: a print that captures contactless UIDs cannot also write its tag. Nothing was read or printed.</source>
        <translation>Diese Karte enthält ein UHF-RFID-Objekt: Ein Druck, der kontaktlose UIDs erfasst, kann nicht auch dessen Tag schreiben. Es wurde nichts gelesen oder gedruckt.</translation>
    </message>
</context>
<context>
    <name>PrinterSDKThread</name>
    <message>
        <source>read error:</source>
        <translation>Lesefehler:</translation>
    </message>
</context>
<context>
    <name>PropertyBar_Print</name>
    <message>
        <source>Front</source>
        <translation>Vorderseite</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Rückseite</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>DataBase open fail.</source>
        <translation>Datenbank konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>DataBase record is empty.</source>
        <translation>Der Datenbankdatensatz ist leer.</translation>
    </message>
    <message>
        <source>Primatykey record formal error.</source>
        <translation>Formatfehler im Primärschlüsseldatensatz.</translation>
    </message>
    <message>
        <source>Database query fail.</source>
        <translation>Datenbankabfrage fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Plaquette</source>
        <translation>Plaquette</translation>
    </message>
    <message>
        <source>The operation could not be completed. 
Because the %1 card is opening.</source>
        <translation>Der Vorgang konnte nicht abgeschlossen werden. 
Die Karte %1 ist geöffnet.</translation>
    </message>
    <message>
        <source>Failed to connect!</source>
        <translation>Verbindung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Close Current Database table: %1</source>
        <translation>Aktuelle Datenbanktabelle schließen: %1</translation>
    </message>
    <message>
        <source>Database file:%1 does not exist!</source>
        <translation>Datenbankdatei %1 existiert nicht!</translation>
    </message>
    <message>
        <source>The help could not be opened:</source>
        <translation>Die Hilfe konnte nicht geöffnet werden:</translation>
    </message>
    <message>
        <source>the local database refused the table</source>
        <translation>die lokale Datenbank hat die Tabelle abgelehnt</translation>
    </message>
    <message>
        <source>line %1: a quoted cell does not end on its line</source>
        <translation>Zeile %1: eine Zelle in Anführungszeichen endet nicht in ihrer Zeile</translation>
    </message>
    <message>
        <source>the first line must name the columns and the second give their kinds</source>
        <translation>die erste Zeile muss die Spalten benennen und die zweite ihre Arten angeben</translation>
    </message>
    <message>
        <source>line 2 gives a different number of kinds (%1) than the first line has columns (%2)</source>
        <translation>Zeile 2 nennt eine andere Anzahl von Arten (%1), als die erste Zeile Spalten hat (%2)</translation>
    </message>
    <message>
        <source>a column is named &quot;%1&quot;, a name the program keeps for its own key</source>
        <translation>eine Spalte heißt „%1“, ein Name, den das Programm für seinen eigenen Schlüssel vorbehält</translation>
    </message>
    <message>
        <source>the column name &quot;%1&quot; appears twice</source>
        <translation>der Spaltenname „%1“ kommt zweimal vor</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a column name the program accepts</source>
        <translation>„%1“ ist kein Spaltenname, den das Programm annimmt</translation>
    </message>
    <message>
        <source>line 2: the kind &quot;%1&quot; is neither text nor picture</source>
        <translation>Zeile 2: die Art „%1“ ist weder text noch picture</translation>
    </message>
    <message>
        <source>line %1 has a different number of cells (%2) than the first line has columns (%3)</source>
        <translation>Zeile %1 hat eine andere Anzahl von Zellen (%2), als die erste Zeile Spalten hat (%3)</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>die Datei ist größer als %1 MB</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>die Datei kann nicht gelesen werden (%1)</translation>
    </message>
</context>
<context>
    <name>QtDBTabelModel</name>
    <message>
        <source>Unable to find table </source>
        <translation>Tabelle nicht gefunden: </translation>
    </message>
    <message>
        <source>No Fields to update</source>
        <translation>Keine Felder zum Aktualisieren</translation>
    </message>
</context>
<context>
    <name>QuickToolbar</name>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Pin to top</source>
        <translation>Oben anheften</translation>
    </message>
    <message>
        <source>UnTopping</source>
        <translation>Loslösen</translation>
    </message>
</context>
<context>
    <name>RFIDSettings</name>
    <message>
        <source>Encoding</source>
        <translation>Kodierung</translation>
    </message>
    <message>
        <source>MIFARE</source>
        <translation>MIFARE</translation>
    </message>
    <message>
        <source>Magnetic Stripe</source>
        <translation>Magnetstreifen</translation>
    </message>
    <message>
        <source>ID Card</source>
        <translation>Ausweis</translation>
    </message>
    <message>
        <source>CPU Card</source>
        <translation>CPU-Karte</translation>
    </message>
    <message>
        <source>MagStripe</source>
        <translation>Magnetstreifen</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontaktbehaftet</translation>
    </message>
    <message>
        <source>Contactless</source>
        <translation>Kontaktlos</translation>
    </message>
</context>
<context>
    <name>ReaderCardDlg</name>
    <message>
        <source>Printer:</source>
        <translation>Drucker:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Move to encoder Success</source>
        <translation>Erfolgreich zum Encoder bewegt</translation>
    </message>
    <message>
        <source>Out Card Success</source>
        <translation>Karte erfolgreich ausgegeben</translation>
    </message>
</context>
<context>
    <name>RecordFailure</name>
    <message>
        <source>The database &quot;%1&quot; has no table &quot;%2&quot;.</source>
        <translation>Die Datenbank „%1“ hat keine Tabelle „%2“.</translation>
    </message>
    <message>
        <source>The table &quot;%1&quot; of the database &quot;%2&quot; has no column &quot;%3&quot;.</source>
        <translation>Die Tabelle „%1“ der Datenbank „%2“ hat keine Spalte „%3“.</translation>
    </message>
    <message>
        <source>Table not found!</source>
        <translation>Tabelle nicht gefunden!</translation>
    </message>
    <message>
        <source>Column not found!</source>
        <translation>Spalte nicht gefunden!</translation>
    </message>
</context>
<context>
    <name>ReportHeaderView</name>
    <message>
        <source>Save modified data before sort column?</source>
        <translation>Geänderte Daten vor dem Sortieren der Spalte speichern?</translation>
    </message>
    <message>
        <source>If you do not save, you cannot sort !</source>
        <translation>Ohne Speichern kann nicht sortiert werden!</translation>
    </message>
</context>
<context>
    <name>ReportSearchDialog</name>
    <message>
        <source>Search or Replace</source>
        <translation>Suchen oder Ersetzen</translation>
    </message>
    <message>
        <source>Search Content:</source>
        <translation>Suchinhalt:</translation>
    </message>
    <message>
        <source>Precise Search</source>
        <translation>Genaue Suche</translation>
    </message>
    <message>
        <source>Replace Content</source>
        <translation>Ersetzungsinhalt</translation>
    </message>
    <message>
        <source>Replace all the Columns</source>
        <translation>Alle Spalten ersetzen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ReportSpace</name>
    <message>
        <source>total</source>
        <translation>gesamt</translation>
    </message>
    <message>
        <source>item</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>20 items/page</source>
        <translation>20 Einträge/Seite</translation>
    </message>
    <message>
        <source>50 items/page</source>
        <translation>50 Einträge/Seite</translation>
    </message>
    <message>
        <source>100 items/page</source>
        <translation>100 Einträge/Seite</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Gehe zu</translation>
    </message>
</context>
<context>
    <name>ReportTableView</name>
    <message>
        <source>All Supported Formats(*.bmp *.png *.jpg *.svg)</source>
        <translation>Alle unterstützten Formate (*.bmp *.png *.jpg *.svg)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Updata</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Generate card</source>
        <translation>Karte erzeugen</translation>
    </message>
</context>
<context>
    <name>ResolutionSelectDialog</name>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Define</source>
        <translation>Definieren</translation>
    </message>
    <message>
        <source> dpi</source>
        <translation> dpi</translation>
    </message>
    <message>
        <source>Range: 72~1200 dpi</source>
        <translation>Bereich: 72~1200 dpi</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>RotationPart</name>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
</context>
<context>
    <name>SINCardReaderInternal</name>
    <message>
        <source>Build recource manager fail.</source>
        <translation>Ressourcenmanager konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Cardreader not Exist.</source>
        <translation>Kartenleser nicht vorhanden.</translation>
    </message>
    <message>
        <source>Cardreader disconnect fail.</source>
        <translation>Trennen des Kartenlesers fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Release resource Manager fail.</source>
        <translation>Freigabe des Ressourcenmanagers fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Cardreader connect fail.</source>
        <translation>Verbindung zum Kartenleser fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Read card fail.</source>
        <translation>Lesen der Karte fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Data transmit fail.</source>
        <translation>Datenübertragung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Data begin Transaction fail.</source>
        <translation>Beginn der Datentransaktion fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Data end Transaction fail.</source>
        <translation>Ende der Datentransaktion fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Unknow Error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
    <message>
        <source>CardReaderLibraryInit fail!</source>
        <translation>Initialisierung der Kartenleser-Bibliothek fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>SalviaWidget</name>
    <message>
        <source>Health card read</source>
        <translation>Gesundheitskarte lesen</translation>
    </message>
    <message>
        <source>usb port:</source>
        <translation>USB-Anschluss:</translation>
    </message>
    <message>
        <source>Start read</source>
        <translation>Lesen starten</translation>
    </message>
    <message>
        <source>Stop read</source>
        <translation>Lesen stoppen</translation>
    </message>
</context>
<context>
    <name>SearchCardResultTopTip</name>
    <message>
        <source>Search Result</source>
        <translation>Suchergebnis</translation>
    </message>
    <message>
        <source>Not Found!</source>
        <translation>Nicht gefunden!</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Rückseite</translation>
    </message>
</context>
<context>
    <name>Section2DComponent</name>
    <message>
        <source>2D component</source>
        <translation>2D-Komponente</translation>
    </message>
    <message>
        <source>type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>data</source>
        <translation>Daten</translation>
    </message>
</context>
<context>
    <name>SectionAztecCode</name>
    <message>
        <source>Auto resize</source>
        <translation>Automatische Größe</translation>
    </message>
    <message>
        <source>Adjust size to</source>
        <translation>Größe anpassen an</translation>
    </message>
    <message>
        <source>Min Error Correction</source>
        <translation>Minimale Fehlerkorrektur</translation>
    </message>
</context>
<context>
    <name>SectionDataMatrix</name>
    <message>
        <source>Adjust Size</source>
        <translation>Größe anpassen</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Suppress rectangular symbols</source>
        <translation>Rechteckige Symbole unterdrücken</translation>
    </message>
</context>
<context>
    <name>SectionDatabarExpandedStacked</name>
    <message>
        <source>Num. of columns</source>
        <translation>Anz. Spalten</translation>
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
        <translation>Kodierung</translation>
    </message>
</context>
<context>
    <name>SectionMicroPDF417</name>
    <message>
        <source>Row height</source>
        <translation>Zeilenhöhe</translation>
    </message>
    <message>
        <source>Num. of data column</source>
        <translation>Anz. Datenspalten</translation>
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
        <translation>Automatische Größe</translation>
    </message>
    <message>
        <source>Adjust size</source>
        <translation>Größe anpassen</translation>
    </message>
    <message>
        <source>Add error correction</source>
        <translation>Fehlerkorrektur hinzufügen</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Quartile</source>
        <translation>Quartil</translation>
    </message>
</context>
<context>
    <name>SectionMsiPlessey</name>
    <message>
        <source>Check digit</source>
        <translation>Prüfziffer</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Mod 11</source>
        <translation>Mod 11</translation>
    </message>
</context>
<context>
    <name>SectionPDF417</name>
    <message>
        <source>Row height</source>
        <translation>Zeilenhöhe</translation>
    </message>
    <message>
        <source>Num. of data column</source>
        <translation>Anz. Datenspalten</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Error Correction Capacity</source>
        <translation>Fehlerkorrekturkapazität</translation>
    </message>
</context>
<context>
    <name>SectionQR</name>
    <message>
        <source>Auto resizing</source>
        <translation>Automatische Größenanpassung</translation>
    </message>
    <message>
        <source>Adjust size</source>
        <translation>Größe anpassen</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Fehlerkorrektur</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Quartile</source>
        <translation>Quartil</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
</context>
<context>
    <name>SectionReadableText</name>
    <message>
        <source>Readable text</source>
        <translation>Lesbarer Text</translation>
    </message>
    <message>
        <source>font family</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>font size(pt)</source>
        <translation>Schriftgröße (pt)</translation>
    </message>
</context>
<context>
    <name>SectionUPC</name>
    <message>
        <source>Guard bar size</source>
        <translation>Größe der Randbalken</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Language Setting</source>
        <translation>Spracheinstellung</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Update to lastest version.</source>
        <translation>Auf die neueste Version aktualisieren.</translation>
    </message>
</context>
<context>
    <name>SignatureDlg</name>
    <message>
        <source>Signature Capture</source>
        <translation>Unterschrift erfassen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Pen Pressure</source>
        <translation>Stiftdruck</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SqlConnectDialog</name>
    <message>
        <source>Database Connection Wizard...</source>
        <translation>Assistent für Datenbankverbindungen...</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Zurück</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Weiter &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Database Driver</source>
        <translation>Datenbanktreiber</translation>
    </message>
    <message>
        <source>Please select the database driver that identifies your database connection.</source>
        <translation>Bitte wählen Sie den Datenbanktreiber, der Ihre Datenbankverbindung kennzeichnet.</translation>
    </message>
    <message>
        <source>Datasource</source>
        <translation>Datenquelle</translation>
    </message>
    <message>
        <source>Please set the database driver options that you wish to connect.</source>
        <translation>Bitte legen Sie die Optionen des Datenbanktreibers für die Verbindung fest.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Data Source Name is empty </source>
        <translation>Der Name der Datenquelle ist leer </translation>
    </message>
    <message>
        <source>Server or Database is empty</source>
        <translation>Server oder Datenbank ist leer</translation>
    </message>
    <message>
        <source>Sqlite3 file empty</source>
        <translation>Sqlite3-Datei ist leer</translation>
    </message>
    <message>
        <source>Sqlite3 file is not exist</source>
        <translation>Sqlite3-Datei existiert nicht</translation>
    </message>
    <message>
        <source>Microsoft Access file empty</source>
        <translation>Microsoft-Access-Datei ist leer</translation>
    </message>
    <message>
        <source>Microsoft Access file is not exist</source>
        <translation>Microsoft-Access-Datei existiert nicht</translation>
    </message>
    <message>
        <source>Microsoft Excel file empty</source>
        <translation>Microsoft-Excel-Datei ist leer</translation>
    </message>
    <message>
        <source>Microsoft Excel file is not exist</source>
        <translation>Microsoft-Excel-Datei existiert nicht</translation>
    </message>
</context>
<context>
    <name>SqlGetInfoFromUID</name>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Cannot Open Database File
Please Close Database File and Retry.</source>
        <translation>Datenbankdatei kann nicht geöffnet werden
Bitte schließen Sie die Datenbankdatei und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>SqlOLEDB</name>
    <message>
        <source>Ole db exception fault</source>
        <translation>OLE-DB-Ausnahmefehler</translation>
    </message>
    <message>
        <source>Please try the following.
.Disconnect other connections to the database file and close.
.Ensure database file attributes are not read-only.
.Save the extension of the Excel file,&apos;xlsx&apos; as &apos;xls&apos; format.
.Ensure that the database driver is installed correctly.</source>
        <translation>Bitte versuchen Sie Folgendes.
.Trennen Sie andere Verbindungen zur Datenbankdatei und schließen Sie sie.
.Stellen Sie sicher, dass die Datenbankdatei nicht schreibgeschützt ist.
.Speichern Sie die Excel-Datei mit der Endung &apos;xlsx&apos; im Format &apos;xls&apos;.
.Stellen Sie sicher, dass der Datenbanktreiber richtig installiert ist.</translation>
    </message>
    <message>
        <source>Please try the following.
.Disconnect other connections to the database file and close.
.Ensure database file attributes are not read-only.</source>
        <translation>Bitte versuchen Sie Folgendes.
.Trennen Sie andere Verbindungen zur Datenbankdatei und schließen Sie sie.
.Stellen Sie sicher, dass die Datenbankdatei nicht schreibgeschützt ist.</translation>
    </message>
    <message>
        <source>DataBase open fail.</source>
        <translation>Datenbank konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>PrimaryKey record format error.</source>
        <translation>Formatfehler im Primärschlüsseldatensatz.</translation>
    </message>
</context>
<context>
    <name>SqlSettingMySQL</name>
    <message>
        <source>Connect infomation:</source>
        <translation>Verbindungsinformationen:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Datenbank:</translation>
    </message>
    <message>
        <source>Database Login infomation(Leave blank if empty):</source>
        <translation>Datenbank-Anmeldeinformationen (leer lassen, falls keine):</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>User password:</source>
        <translation>Benutzerkennwort:</translation>
    </message>
</context>
<context>
    <name>SqlSettingODBC</name>
    <message>
        <source>User DSN</source>
        <translation>Benutzer-DSN</translation>
    </message>
    <message>
        <source>System DSN</source>
        <translation>System-DSN</translation>
    </message>
    <message>
        <source>File DSN</source>
        <translation>Datei-DSN</translation>
    </message>
    <message>
        <source>Data Source:</source>
        <translation>Datenquelle:</translation>
    </message>
    <message>
        <source>ODBC Datasource Administrator</source>
        <translation>ODBC-Datenquellen-Administrator</translation>
    </message>
    <message>
        <source>Login infomation(Leave blank if empty)</source>
        <translation>Anmeldeinformationen (leer lassen, falls keine)</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>User Password:</source>
        <translation>Benutzerkennwort:</translation>
    </message>
    <message>
        <source>Open DSN file</source>
        <translation>DSN-Datei öffnen</translation>
    </message>
    <message>
        <source>DSN File (*.DSN)</source>
        <translation>DSN-Datei (*.DSN)</translation>
    </message>
</context>
<context>
    <name>SqlSettingOLEDBACCESS</name>
    <message>
        <source>Select or enter the database file:</source>
        <translation>Datenbankdatei wählen oder eingeben:</translation>
    </message>
    <message>
        <source>Access file:</source>
        <translation>Access-Datei:</translation>
    </message>
    <message>
        <source>Enter the login information if necessary:</source>
        <translation>Geben Sie bei Bedarf die Anmeldeinformationen ein:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>User password:</source>
        <translation>Benutzerkennwort:</translation>
    </message>
    <message>
        <source>Select Microsoft Access file</source>
        <translation>Microsoft-Access-Datei wählen</translation>
    </message>
</context>
<context>
    <name>SqlSettingOLEDBSQLSERVER</name>
    <message>
        <source>Enter the database connect information:</source>
        <translation>Verbindungsinformationen der Datenbank eingeben:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Datenbank:</translation>
    </message>
    <message>
        <source>Enter the login information:</source>
        <translation>Anmeldeinformationen eingeben:</translation>
    </message>
    <message>
        <source>Windows Authentication</source>
        <translation>Windows-Authentifizierung</translation>
    </message>
    <message>
        <source>SQL Server Authentication</source>
        <translation>SQL-Server-Authentifizierung</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kennwort:</translation>
    </message>
</context>
<context>
    <name>SqlSettingSqlite</name>
    <message>
        <source>Database file:</source>
        <translation>Datenbankdatei:</translation>
    </message>
    <message>
        <source>Select Microsoft Excel file</source>
        <translation>Microsoft-Excel-Datei wählen</translation>
    </message>
    <message>
        <source>Select Sqlite3 file</source>
        <translation>Sqlite3-Datei wählen</translation>
    </message>
</context>
<context>
    <name>SqlTypeWidget</name>
    <message>
        <source>If you use OLE-DB can not connect ACCESS, EXCEL,</source>
        <translation>Wenn OLE-DB keine Verbindung zu ACCESS oder EXCEL herstellen kann,</translation>
    </message>
    <message>
        <source>please download and install AccessDatabaseEngine.exe</source>
        <translation>laden Sie bitte AccessDatabaseEngine.exe herunter und installieren Sie es</translation>
    </message>
    <message>
        <source>(Microsoft Access Database Engine 2010 Redistributable),</source>
        <translation>(Microsoft Access Database Engine 2010 Redistributable),</translation>
    </message>
    <message>
        <source>Or use ODBC connection.</source>
        <translation>oder verwenden Sie eine ODBC-Verbindung.</translation>
    </message>
</context>
<context>
    <name>SwitcherBar</name>
    <message>
        <source>Attribute</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Card Format</source>
        <translation>Kartenformat</translation>
    </message>
</context>
<context>
    <name>TabPageCardDesign</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Vorlage speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save As Template</source>
        <translation>Vorlage speichern unter</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print Template</source>
        <translation>Vorlage drucken</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Neue Vorlage</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Vorlage öffnen</translation>
    </message>
    <message>
        <source>Selector</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>1D Code</source>
        <translation>1D-Code</translation>
    </message>
    <message>
        <source>Barcode 1D</source>
        <translation>1D-Barcode</translation>
    </message>
    <message>
        <source>2D Code</source>
        <translation>2D-Code</translation>
    </message>
    <message>
        <source>Barcode 2D</source>
        <translation>2D-Barcode</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>DB Image</source>
        <translation>DB-Bild</translation>
    </message>
    <message>
        <source>Database Image</source>
        <translation>Datenbankbild</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Camera Capture</source>
        <translation>Kameraaufnahme</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Unterschrift</translation>
    </message>
    <message>
        <source>Signature Capture</source>
        <translation>Unterschrift erfassen</translation>
    </message>
    <message>
        <source>Fp</source>
        <translation>Fingerabdruck</translation>
    </message>
    <message>
        <source>Fingerprint Capture</source>
        <translation>Fingerabdruck erfassen</translation>
    </message>
    <message>
        <source>UHF RFID</source>
        <translation>UHF-RFID</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kodierung</translation>
    </message>
    <message>
        <source>Encoding Settings</source>
        <translation>Kodierungseinstellungen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>Automatisch zoomen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
</context>
<context>
    <name>TabPageCardManagementHead</name>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Paste the card on the clipboard into the folder</source>
        <translation>Karte aus der Zwischenablage in den Ordner einfügen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Ordner erstellen</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Ordner löschen</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Ordner umbenennen</translation>
    </message>
    <message>
        <source>Export folder</source>
        <translation>Ordner exportieren</translation>
    </message>
    <message>
        <source>Create Template</source>
        <translation>Vorlage erstellen</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Vorlage öffnen</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Vorlage löschen</translation>
    </message>
    <message>
        <source>Rename Template </source>
        <translation>Vorlage umbenennen </translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation>Vorlage umbenennen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
</context>
<context>
    <name>TabPageClientsInfoEdit</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save changes to database</source>
        <translation>Änderungen in der Datenbank speichern</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh Local Database</source>
        <translation>Lokale Datenbank aktualisieren</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>More info table options</source>
        <translation>Weitere Optionen der Infotabelle</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Lock Table</source>
        <translation>Tabelle sperren</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>More column options</source>
        <translation>Weitere Spaltenoptionen</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>More row options</source>
        <translation>Weitere Zeilenoptionen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find and replace</source>
        <translation>Suchen und Ersetzen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export Info</source>
        <translation>Info exportieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Import Info</source>
        <translation>Info importieren</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Connect Database</source>
        <translation>Datenbank verbinden</translation>
    </message>
    <message>
        <source>Refresh External Database</source>
        <translation>Externe Datenbank aktualisieren</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>UnLock Table</source>
        <translation>Tabelle entsperren</translation>
    </message>
</context>
<context>
    <name>TabPageSystemSettings</name>
    <message>
        <source>System setting</source>
        <translation>Systemeinstellung</translation>
    </message>
    <message>
        <source>Here you can do some user preferences on the system</source>
        <translation>Hier können Sie Benutzereinstellungen für das System vornehmen</translation>
    </message>
</context>
<context>
    <name>TempFolderWidget</name>
    <message>
        <source>Folders:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
</context>
<context>
    <name>TextCounterPart</name>
    <message>
        <source>Value should not be larger than Max value.</source>
        <translation>Der Wert darf nicht größer als der Höchstwert sein.</translation>
    </message>
    <message>
        <source>Value should not be smaller than Min value.</source>
        <translation>Der Wert darf nicht kleiner als der Mindestwert sein.</translation>
    </message>
    <message>
        <source>Min value should not be larger than Max value.</source>
        <translation>Der Mindestwert darf nicht größer als der Höchstwert sein.</translation>
    </message>
    <message>
        <source>Max value should not be smaller than Min value.</source>
        <translation>Der Höchstwert darf nicht kleiner als der Mindestwert sein.</translation>
    </message>
</context>
<context>
    <name>TextPopupWidget</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Please Enter Text</source>
        <translation>Bitte Text eingeben</translation>
    </message>
    <message>
        <source>Please Enter Barcode Data</source>
        <translation>Bitte Barcodedaten eingeben</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Print Save</source>
        <translation>Druck speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>Neue Karte</translation>
    </message>
    <message>
        <source>Design Save</source>
        <translation>Entwurf speichern</translation>
    </message>
    <message>
        <source>Save Design Card</source>
        <translation>Entworfene Karte speichern</translation>
    </message>
    <message>
        <source>New Table</source>
        <translation>Neue Tabelle</translation>
    </message>
    <message>
        <source>Save Database</source>
        <translation>Datenbank speichern</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>Tabelle speichern</translation>
    </message>
    <message>
        <source>Refresh Database</source>
        <translation>Datenbank aktualisieren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Switch Language</source>
        <translation>Sprache wechseln</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Über uns</translation>
    </message>
    <message>
        <source>Help Document</source>
        <translation>Hilfedokument</translation>
    </message>
    <message>
        <source>Custom Quick Toolbar</source>
        <translation>Schnellzugriffsleiste anpassen</translation>
    </message>
    <message>
        <source>Customize toolbar</source>
        <translation>Werkzeugleiste anpassen</translation>
    </message>
</context>
<context>
    <name>ToolBarMenu</name>
    <message>
        <source>Create Table</source>
        <translation>Tabelle erstellen</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Tabelle kopieren</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Tabelle löschen</translation>
    </message>
    <message>
        <source>Rename Table</source>
        <translation>Tabelle umbenennen</translation>
    </message>
    <message>
        <source>Create Row</source>
        <translation>Zeile erstellen</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Zeile löschen</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Paste Row</source>
        <translation>Zeile einfügen</translation>
    </message>
    <message>
        <source>Create Column</source>
        <translation>Spalte erstellen</translation>
    </message>
    <message>
        <source>Modify Column</source>
        <translation>Spalte ändern</translation>
    </message>
    <message>
        <source>Delete Column</source>
        <translation>Spalte löschen</translation>
    </message>
</context>
<context>
    <name>TopLeftCheckBoxMask</name>
    <message>
        <source>Press the Alt key to cancel multiple selections</source>
        <translation>Alt-Taste drücken, um die Mehrfachauswahl aufzuheben</translation>
    </message>
</context>
<context>
    <name>TopazSignatureDlg</name>
    <message>
        <source>Signature Capture</source>
        <translation>Unterschrift erfassen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>pen width:</source>
        <translation>Stiftbreite:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TypographyPart</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>char. spacing(%)</source>
        <translation>Zeichenabstand (%)</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Font Fmly</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>font size(pt)</source>
        <translation>Schriftgröße (pt)</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolut</translation>
    </message>
    <message>
        <source>word spacing(mm)</source>
        <translation>Wortabstand (mm)</translation>
    </message>
    <message>
        <source>stretch</source>
        <translation>Dehnen</translation>
    </message>
    <message>
        <source>Single Line</source>
        <translation>Einzeilig</translation>
    </message>
    <message>
        <source>Keep Aspect</source>
        <translation>Seitenverhältnis halten</translation>
    </message>
    <message>
        <source>Multi-line</source>
        <translation>Mehrzeilig</translation>
    </message>
    <message>
        <source>Word wrap</source>
        <translation>Zeilenumbruch</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Cap.</source>
        <translation>Schreibung</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <translation>Kleinbuchstaben</translation>
    </message>
    <message>
        <source>SmallCaps</source>
        <translation>Kapitälchen</translation>
    </message>
    <message>
        <source>Capitalize Word</source>
        <translation>Wortanfänge groß</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Original output</source>
        <translation>Originalausgabe</translation>
    </message>
    <message>
        <source>Pinyin output</source>
        <translation>Pinyin-Ausgabe</translation>
    </message>
    <message>
        <source>char. spacing(mm)</source>
        <translation>Zeichenabstand (mm)</translation>
    </message>
</context>
<context>
    <name>UHFDirectWorker</name>
    <message>
        <source>Printer is busy.</source>
        <translation>Der Drucker ist beschäftigt.</translation>
    </message>
    <message>
        <source>No available tag.</source>
        <translation>Kein Tag verfügbar.</translation>
    </message>
    <message>
        <source>read EPC error. the error code is: 0x</source>
        <translation>Fehler beim Lesen des EPC. Der Fehlercode lautet: 0x</translation>
    </message>
    <message>
        <source>read User data error. the error code is: 0x</source>
        <translation>Fehler beim Lesen der Benutzerdaten. Der Fehlercode lautet: 0x</translation>
    </message>
    <message>
        <source>write EPC error. the error code is: 0x</source>
        <translation>Fehler beim Schreiben des EPC. Der Fehlercode lautet: 0x</translation>
    </message>
    <message>
        <source>write USER data error. the error code is: 0x</source>
        <translation>Fehler beim Schreiben der Benutzerdaten. Der Fehlercode lautet: 0x</translation>
    </message>
    <message>
        <source>read TID data error. the error code is: 0x</source>
        <translation>Fehler beim Lesen der TID-Daten. Der Fehlercode lautet: 0x</translation>
    </message>
    <message>
        <source>read Kill-password error. the error code is: 0x</source>
        <translation>Fehler beim Lesen des Kill-Kennworts. Der Fehlercode lautet: 0x</translation>
    </message>
    <message>
        <source>read Access-password error. the error code is: 0x</source>
        <translation>Fehler beim Lesen des Zugriffskennworts. Der Fehlercode lautet: 0x</translation>
    </message>
    <message>
        <source>password length should be 4.</source>
        <translation>Das Kennwort muss 4 lang sein.</translation>
    </message>
    <message>
        <source>write Kill-password error. the error code is: 0x</source>
        <translation>Fehler beim Schreiben des Kill-Kennworts. Der Fehlercode lautet: 0x</translation>
    </message>
    <message>
        <source>write Access-password error. the error code is: 0x</source>
        <translation>Fehler beim Schreiben des Zugriffskennworts. Der Fehlercode lautet: 0x</translation>
    </message>
    <message>
        <source>password error.</source>
        <translation>Falsches Kennwort.</translation>
    </message>
    <message>
        <source>password should not be 0x00000000.</source>
        <translation>Das Kennwort darf nicht 0x00000000 sein.</translation>
    </message>
    <message>
        <source>Kill Tag error. the error code is: 0x</source>
        <translation>Fehler beim Deaktivieren des Tags. Der Fehlercode lautet: 0x</translation>
    </message>
    <message>
        <source>Open Port Error.</source>
        <translation>Fehler beim Öffnen des Anschlusses.</translation>
    </message>
    <message>
        <source>insert card error.</source>
        <translation>Fehler beim Einziehen der Karte.</translation>
    </message>
    <message>
        <source>eject card error.</source>
        <translation>Fehler beim Ausgeben der Karte.</translation>
    </message>
    <message>
        <source>get read power error.</source>
        <translation>Fehler beim Abfragen der Leseleistung.</translation>
    </message>
    <message>
        <source>get write power error.</source>
        <translation>Fehler beim Abfragen der Schreibleistung.</translation>
    </message>
    <message>
        <source>get region error.</source>
        <translation>Fehler beim Abfragen der Region.</translation>
    </message>
    <message>
        <source>set read power error.</source>
        <translation>Fehler beim Setzen der Leseleistung.</translation>
    </message>
    <message>
        <source>set write power error.</source>
        <translation>Fehler beim Setzen der Schreibleistung.</translation>
    </message>
    <message>
        <source>set region error.</source>
        <translation>Fehler beim Setzen der Region.</translation>
    </message>
    <message>
        <source>The printer does not answer.</source>
        <translation>Der Drucker antwortet nicht.</translation>
    </message>
</context>
<context>
    <name>UHFEraseWorker</name>
    <message>
        <source>Printer is busy.</source>
        <translation>Der Drucker ist beschäftigt.</translation>
    </message>
    <message>
        <source>No available tag.</source>
        <translation>Kein Tag verfügbar.</translation>
    </message>
    <message>
        <source>read EPC error. the error code is: 0x</source>
        <translation>Fehler beim Lesen des EPC. Der Fehlercode lautet: 0x</translation>
    </message>
    <message>
        <source>read User data error. the error code is: 0x</source>
        <translation>Fehler beim Lesen der Benutzerdaten. Der Fehlercode lautet: 0x</translation>
    </message>
    <message>
        <source>write EPC error. the error code is: 0x</source>
        <translation>Fehler beim Schreiben des EPC. Der Fehlercode lautet: 0x</translation>
    </message>
    <message>
        <source>write USER data error. the error code is: 0x</source>
        <translation>Fehler beim Schreiben der Benutzerdaten. Der Fehlercode lautet: 0x</translation>
    </message>
    <message>
        <source>read TID data error. the error code is: 0x</source>
        <translation>Fehler beim Lesen der TID-Daten. Der Fehlercode lautet: 0x</translation>
    </message>
    <message>
        <source>read Kill-password error. the error code is: 0x</source>
        <translation>Fehler beim Lesen des Kill-Kennworts. Der Fehlercode lautet: 0x</translation>
    </message>
    <message>
        <source>read Access-password error. the error code is: 0x</source>
        <translation>Fehler beim Lesen des Zugriffskennworts. Der Fehlercode lautet: 0x</translation>
    </message>
    <message>
        <source>password length should be 4.</source>
        <translation>Das Kennwort muss 4 lang sein.</translation>
    </message>
    <message>
        <source>write Kill-password error. the error code is: 0x</source>
        <translation>Fehler beim Schreiben des Kill-Kennworts. Der Fehlercode lautet: 0x</translation>
    </message>
    <message>
        <source>write Access-password error. the error code is: 0x</source>
        <translation>Fehler beim Schreiben des Zugriffskennworts. Der Fehlercode lautet: 0x</translation>
    </message>
    <message>
        <source>password error.</source>
        <translation>Falsches Kennwort.</translation>
    </message>
    <message>
        <source>password should not be 0x00000000.</source>
        <translation>Das Kennwort darf nicht 0x00000000 sein.</translation>
    </message>
    <message>
        <source>Kill Tag error. the error code is: 0x</source>
        <translation>Fehler beim Deaktivieren des Tags. Der Fehlercode lautet: 0x</translation>
    </message>
    <message>
        <source>Open Port Error.</source>
        <translation>Fehler beim Öffnen des Anschlusses.</translation>
    </message>
    <message>
        <source>Open HID Interface Error.</source>
        <translation>Fehler beim Öffnen der HID-Schnittstelle.</translation>
    </message>
    <message>
        <source>No Reader Device.</source>
        <translation>Kein Lesegerät.</translation>
    </message>
    <message>
        <source>insert card error.</source>
        <translation>Fehler beim Einziehen der Karte.</translation>
    </message>
    <message>
        <source>eject card error.</source>
        <translation>Fehler beim Ausgeben der Karte.</translation>
    </message>
    <message>
        <source>get read power error.</source>
        <translation>Fehler beim Abfragen der Leseleistung.</translation>
    </message>
    <message>
        <source>get write power error.</source>
        <translation>Fehler beim Abfragen der Schreibleistung.</translation>
    </message>
    <message>
        <source>get region error.</source>
        <translation>Fehler beim Abfragen der Region.</translation>
    </message>
    <message>
        <source>set read power error.</source>
        <translation>Fehler beim Setzen der Leseleistung.</translation>
    </message>
    <message>
        <source>set write power.</source>
        <translation>Schreibleistung setzen.</translation>
    </message>
    <message>
        <source>set region error.</source>
        <translation>Fehler beim Setzen der Region.</translation>
    </message>
    <message>
        <source>The printer does not answer.</source>
        <translation>Der Drucker antwortet nicht.</translation>
    </message>
</context>
<context>
    <name>UHFRFIDDialog</name>
    <message>
        <source>UHF RFID</source>
        <translation>UHF RFID</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Lock Permanently</source>
        <translation>Dauerhaft sperren</translation>
    </message>
    <message>
        <source>UnLock Permanently</source>
        <translation>Dauerhaft entsperren</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Tag Content</source>
        <translation>Tag-Inhalt</translation>
    </message>
    <message>
        <source>Access control</source>
        <translation>Zugriffskontrolle</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Printer: </source>
        <translation>Drucker: </translation>
    </message>
    <message>
        <source>Device Status: </source>
        <translation>Gerätestatus: </translation>
    </message>
    <message>
        <source>Insert card to read</source>
        <translation>Karte zum Lesen einziehen</translation>
    </message>
    <message>
        <source>Insert card to print</source>
        <translation>Karte zum Drucken einziehen</translation>
    </message>
    <message>
        <source>Insert card</source>
        <translation>Karte einziehen</translation>
    </message>
    <message>
        <source>Eject card</source>
        <translation>Karte ausgeben</translation>
    </message>
    <message>
        <source>Tag Status:</source>
        <translation>Tag-Status:</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>Region:</translation>
    </message>
    <message>
        <source>Read Power: </source>
        <translation>Leseleistung: </translation>
    </message>
    <message>
        <source>Write Power: </source>
        <translation>Schreibleistung: </translation>
    </message>
    <message>
        <source>Write according to the starting address:</source>
        <translation>Ab der Startadresse schreiben:</translation>
    </message>
    <message>
        <source>(Block size: 16 bits)</source>
        <translation>(Blockgröße: 16 Bit)</translation>
    </message>
    <message>
        <source>read</source>
        <translation>lesen</translation>
    </message>
    <message>
        <source>write</source>
        <translation>schreiben</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Bereich:</translation>
    </message>
    <message>
        <source>TID: </source>
        <translation>TID: </translation>
    </message>
    <message>
        <source>Access Pwd: </source>
        <translation>Zugriffskennwort: </translation>
    </message>
    <message>
        <source>Kill Pwd: </source>
        <translation>Kill-Kennwort: </translation>
    </message>
    <message>
        <source>Epc Block:</source>
        <translation>EPC-Block:</translation>
    </message>
    <message>
        <source>User Block:</source>
        <translation>Benutzerblock:</translation>
    </message>
    <message>
        <source>TID Block:</source>
        <translation>TID-Block:</translation>
    </message>
    <message>
        <source>Access Block:</source>
        <translation>Zugriffsblock:</translation>
    </message>
    <message>
        <source>Kill Block:</source>
        <translation>Kill-Block:</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Format: </source>
        <translation>Format: </translation>
    </message>
    <message>
        <source>Datetime: </source>
        <translation>Datum/Uhrzeit: </translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Value: </source>
        <translation>Wert: </translation>
    </message>
    <message>
        <source>Digit Num: </source>
        <translation>Stellenzahl: </translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Preview: </source>
        <translation>Vorschau: </translation>
    </message>
    <message>
        <source>Table: </source>
        <translation>Tabelle: </translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Spalte: </translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Print failure card</source>
        <translation>Fehlgeschlagene Karte drucken</translation>
    </message>
    <message>
        <source>Display log file</source>
        <translation>Protokolldatei anzeigen</translation>
    </message>
    <message>
        <source>Please create a UHF RFID object from the top toolbar first. </source>
        <translation>Bitte erstellen Sie zuerst über die obere Werkzeugleiste ein UHF-RFID-Objekt. </translation>
    </message>
    <message>
        <source>The printer is busy with a print job.</source>
        <translation>Der Drucker ist mit einem Druckauftrag beschäftigt.</translation>
    </message>
    <message>
        <source>Operation Success</source>
        <translation>Vorgang erfolgreich</translation>
    </message>
    <message>
        <source>Card is in position.</source>
        <translation>Die Karte ist in Position.</translation>
    </message>
    <message>
        <source>Card container is empty.</source>
        <translation>Das Kartenfach ist leer.</translation>
    </message>
    <message>
        <source>Insert card error.</source>
        <translation>Fehler beim Einziehen der Karte.</translation>
    </message>
    <message>
        <source>There is no card.</source>
        <translation>Es ist keine Karte vorhanden.</translation>
    </message>
    <message>
        <source>Eject card error.</source>
        <translation>Fehler beim Ausgeben der Karte.</translation>
    </message>
    <message>
        <source>Please create a UHF object from the advanced tool first. </source>
        <translation>Bitte erstellen Sie zuerst über die erweiterten Werkzeuge ein UHF-Objekt. </translation>
    </message>
    <message>
        <source>No Reader Device.</source>
        <translation>Kein Lesegerät.</translation>
    </message>
    <message>
        <source>Please select at least one area to write.</source>
        <translation>Bitte wählen Sie mindestens einen Bereich zum Schreiben.</translation>
    </message>
    <message>
        <source>Need to enter an integer multiple of 16.</source>
        <translation>Bitte ein ganzzahliges Vielfaches von 16 eingeben.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Typ: </translation>
    </message>
    <message>
        <source>Content: </source>
        <translation>Inhalt: </translation>
    </message>
    <message>
        <source>Please enter the Access password</source>
        <translation>Bitte geben Sie das Zugriffskennwort ein</translation>
    </message>
    <message>
        <source>A counter of more than %1 digits does not fit the memory bank.</source>
        <translation>Ein Zähler mit mehr als %1 Stellen passt nicht in die Speicherbank.</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>No available reader.</source>
        <translation>Kein Lesegerät verfügbar.</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>hex</source>
        <translation>hex</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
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
        <translation>Kill-Kennwort</translation>
    </message>
    <message>
        <source>Access password</source>
        <translation>Zugriffskennwort</translation>
    </message>
    <message>
        <source>EPC hex data</source>
        <translation>EPC-Hexdaten</translation>
    </message>
    <message>
        <source>User hex data</source>
        <translation>Benutzer-Hexdaten</translation>
    </message>
    <message>
        <source>The UHF object keeps its earlier data.</source>
        <translation>Das UHF-Objekt behält seine bisherigen Daten.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 ist leer.</translation>
    </message>
</context>
<context>
    <name>UltraLightDlg</name>
    <message>
        <source>Page:</source>
        <translation>Seite:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Daten:</translation>
    </message>
    <message>
        <source>Move To Encoder</source>
        <translation>Zum Encoder bewegen</translation>
    </message>
    <message>
        <source>Eject Card</source>
        <translation>Karte ausgeben</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Invalid Page Number.</source>
        <translation>Ungültige Seitennummer.</translation>
    </message>
    <message>
        <source>No Available Card.</source>
        <translation>Keine Karte verfügbar.</translation>
    </message>
    <message>
        <source>Read Page Error!</source>
        <translation>Fehler beim Lesen der Seite!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Page %1 holds lock or one-time bits: bits set there can never be cleared. Write it?</source>
        <translation>Seite %1 enthält Sperr- oder Einmalbits: Dort gesetzte Bits können nie wieder gelöscht werden. Schreiben?</translation>
    </message>
    <message>
        <source>Write Page Error!</source>
        <translation>Fehler beim Schreiben der Seite!</translation>
    </message>
    <message>
        <source>Data: byte %1 holds one digit; type both digits of it, or leave it empty.</source>
        <translation>Daten: Byte %1 hat nur eine Ziffer; geben Sie beide Ziffern ein oder lassen Sie es leer.</translation>
    </message>
    <message>
        <source>Data: byte %1 is empty while a later byte is typed; fill it, or empty the bytes after it.</source>
        <translation>Daten: Byte %1 ist leer, aber ein späteres Byte ist eingegeben; füllen Sie es aus oder leeren Sie die Bytes danach.</translation>
    </message>
    <message>
        <source>Data is empty: type the bytes of the page.</source>
        <translation>Die Daten sind leer: Geben Sie die Bytes der Seite ein.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>New Version Found</source>
        <translation>Neue Version gefunden</translation>
    </message>
    <message>
        <source>Version Info:</source>
        <translation>Versionsinformationen:</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Do not remind at next time.</source>
        <translation>Nicht mehr erinnern.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Checking ...</source>
        <translation>Wird geprüft ...</translation>
    </message>
    <message>
        <source>PL is up to date.</source>
        <translation>PL ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Vorgang abgebrochen</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Zeitüberschreitung der Verbindung</translation>
    </message>
    <message>
        <source>Update Package is broken.</source>
        <translation>Das Aktualisierungspaket ist beschädigt.</translation>
    </message>
    <message>
        <source>Please check network connection.</source>
        <translation>Bitte prüfen Sie die Netzwerkverbindung.</translation>
    </message>
</context>
<context>
    <name>UpdateEmpInfoDialog</name>
    <message>
        <source>Edit ID</source>
        <translation>ID bearbeiten</translation>
    </message>
    <message>
        <source>Employee Name:</source>
        <translation>Name des Mitarbeiters:</translation>
    </message>
    <message>
        <source>Employee Department:</source>
        <translation>Abteilung des Mitarbeiters:</translation>
    </message>
    <message>
        <source>Employee ID:</source>
        <translation>Personalnummer:</translation>
    </message>
    <message>
        <source>Camera Path:</source>
        <translation>Kamerapfad:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Manage Path:</source>
        <translation>Verwaltungspfad:</translation>
    </message>
    <message>
        <source>Personal Path( If not From Camera ):</source>
        <translation>Persönlicher Pfad (falls nicht von der Kamera):</translation>
    </message>
    <message>
        <source>crop</source>
        <translation>zuschneiden</translation>
    </message>
    <message>
        <source>Save The Print Info to CSV file</source>
        <translation>Druckinformationen in CSV-Datei speichern</translation>
    </message>
    <message>
        <source>Read Card</source>
        <translation>Karte lesen</translation>
    </message>
    <message>
        <source>Get Image</source>
        <translation>Bild holen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Set Get Directory</source>
        <translation>Quellordner festlegen</translation>
    </message>
    <message>
        <source>Set Save Directory</source>
        <translation>Speicherordner festlegen</translation>
    </message>
    <message>
        <source>Select a Directory</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Encoder Unavailabe!</source>
        <translation>Encoder nicht verfügbar!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Employee ID not allow empty</source>
        <translation>Die Personalnummer darf nicht leer sein</translation>
    </message>
    <message>
        <source>No Available Card!</source>
        <translation>Keine Karte verfügbar!</translation>
    </message>
    <message>
        <source>employeeData.xls does not exist</source>
        <translation>employeeData.xls existiert nicht</translation>
    </message>
    <message>
        <source>Employee Not Found</source>
        <translation>Mitarbeiter nicht gefunden</translation>
    </message>
    <message>
        <source>Multi Employee Refer to the Same UID</source>
        <translation>Mehrere Mitarbeiter verweisen auf dieselbe UID</translation>
    </message>
    <message>
        <source>Empty ID</source>
        <translation>Leere ID</translation>
    </message>
    <message>
        <source>Please Select a Directory to Get Photo!</source>
        <translation>Bitte wählen Sie einen Ordner, aus dem Fotos geholt werden!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot name a photo file.</source>
        <translation>„%1“ kann keine Fotodatei benennen.</translation>
    </message>
    <message>
        <source>Please Select Photo Source Directory and Photo Storage Directory!</source>
        <translation>Bitte wählen Sie den Quellordner und den Speicherordner für Fotos!</translation>
    </message>
    <message>
        <source>No Available Photo in Camera Directory</source>
        <translation>Kein Foto im Kameraordner verfügbar</translation>
    </message>
    <message>
        <source>Invalid Information!</source>
        <translation>Ungültige Informationen!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot name a photo file. The photo is not saved.</source>
        <translation>„%1“ kann keine Fotodatei benennen. Das Foto wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>No Photo Storage Directory. The photo is not saved.</source>
        <translation>Kein Speicherordner für Fotos. Das Foto wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Cannot save the photo to %1</source>
        <translation>Das Foto kann nicht unter %1 gespeichert werden</translation>
    </message>
    <message>
        <source>Cannot Create a Print Record
Please Close Record File and Retry.</source>
        <translation>Druckprotokoll kann nicht erstellt werden
Bitte schließen Sie die Protokolldatei und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>ViewFinder</name>
    <message>
        <source>No Available Camera.</source>
        <translation>Keine Kamera verfügbar.</translation>
    </message>
    <message>
        <source>Camera Error: </source>
        <translation>Kamerafehler: </translation>
    </message>
    <message>
        <source>Face Detect Library Missing</source>
        <translation>Bibliothek für Gesichtserkennung fehlt</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>WaitProgressDlg</name>
    <message>
        <source>Handling ...</source>
        <translation>Wird verarbeitet ...</translation>
    </message>
</context>
<context>
    <name>WorkSpace</name>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>All Supported Formats(*.bmp *.png *.jpg *jpeg *.svg *.tif *.tiff)</source>
        <translation>Alle unterstützten Formate (*.bmp *.png *.jpg *jpeg *.svg *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Please Browse Image</source>
        <translation>Bitte Bild auswählen</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>This feature only supports Topaz and Wacom devices.
Please download and install the current device SDK.</source>
        <translation>Diese Funktion unterstützt nur Topaz- und Wacom-Geräte.
Bitte laden Sie das SDK des aktuellen Geräts herunter und installieren Sie es.</translation>
    </message>
    <message>
        <source>Download Topaz SDK</source>
        <translation>Topaz-SDK herunterladen</translation>
    </message>
    <message>
        <source>Download Wacom Driver</source>
        <translation>Wacom-Treiber herunterladen</translation>
    </message>
    <message>
        <source>This feature only supports Topaz devices.
Please download and install the current device SDK.</source>
        <translation>Diese Funktion unterstützt nur Topaz-Geräte.
Bitte laden Sie das SDK des aktuellen Geräts herunter und installieren Sie es.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>No fingerprint image detected!</source>
        <translation>Kein Fingerabdruckbild erkannt!</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read as a picture.
Please choose a BMP, PNG, JPG, SVG or TIFF image.</source>
        <translation>Die Datei „%1“ kann nicht als Bild gelesen werden.
Bitte wählen Sie ein BMP-, PNG-, JPG-, SVG- oder TIFF-Bild.</translation>
    </message>
</context>
</TS>
