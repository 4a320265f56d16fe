<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>ライセンス</translation>
    </message>
</context>
<context>
    <name>AbstractUHFWorker</name>
    <message>
        <source>the error code is: 0x</source>
        <translation>エラーコード：0x</translation>
    </message>
    <message>
        <source>kill open error.</source>
        <translation>キル領域のオープンエラー。</translation>
    </message>
    <message>
        <source>kill lock error.</source>
        <translation>キル領域のロックエラー。</translation>
    </message>
    <message>
        <source>kill lock permanently error.</source>
        <translation>キル領域の永久ロックエラー。</translation>
    </message>
    <message>
        <source>kill unlock permanently error.</source>
        <translation>キル領域の永久アンロックエラー。</translation>
    </message>
    <message>
        <source>access open error.</source>
        <translation>アクセス領域のオープンエラー。</translation>
    </message>
    <message>
        <source>access lock error.</source>
        <translation>アクセス領域のロックエラー。</translation>
    </message>
    <message>
        <source>access lock permanently error.</source>
        <translation>アクセス領域の永久ロックエラー。</translation>
    </message>
    <message>
        <source>access unlock permanently error.</source>
        <translation>アクセス領域の永久アンロックエラー。</translation>
    </message>
    <message>
        <source>epc open error.</source>
        <translation>EPC領域のオープンエラー。</translation>
    </message>
    <message>
        <source>epc lock error.</source>
        <translation>EPC領域のロックエラー。</translation>
    </message>
    <message>
        <source>epc lock permanently error.</source>
        <translation>EPC領域の永久ロックエラー。</translation>
    </message>
    <message>
        <source>epc unlock permanently error.</source>
        <translation>EPC領域の永久アンロックエラー。</translation>
    </message>
    <message>
        <source>TID open error.</source>
        <translation>TID領域のオープンエラー。</translation>
    </message>
    <message>
        <source>TID lock error.</source>
        <translation>TID領域のロックエラー。</translation>
    </message>
    <message>
        <source>TID lock permanently error.</source>
        <translation>TID領域の永久ロックエラー。</translation>
    </message>
    <message>
        <source>TID unlock permanently error.</source>
        <translation>TID領域の永久アンロックエラー。</translation>
    </message>
    <message>
        <source>user open error.</source>
        <translation>ユーザー領域のオープンエラー。</translation>
    </message>
    <message>
        <source>user lock error.</source>
        <translation>ユーザー領域のロックエラー。</translation>
    </message>
    <message>
        <source>user lock permanently error.</source>
        <translation>ユーザー領域の永久ロックエラー。</translation>
    </message>
    <message>
        <source>user unlock permanently error.</source>
        <translation>ユーザー領域の永久アンロックエラー。</translation>
    </message>
</context>
<context>
    <name>AlignmentBar</name>
    <message>
        <source>horizontal-distribution equally</source>
        <translation>左右に均等配置</translation>
    </message>
    <message>
        <source>vertical-distribution equally.</source>
        <translation>上下に均等配置。</translation>
    </message>
    <message>
        <source>align left.</source>
        <translation>左揃え。</translation>
    </message>
    <message>
        <source>align horizontal center.</source>
        <translation>左右中央揃え。</translation>
    </message>
    <message>
        <source>align right.</source>
        <translation>右揃え。</translation>
    </message>
    <message>
        <source>align top.</source>
        <translation>上揃え。</translation>
    </message>
    <message>
        <source>align vertical center.</source>
        <translation>上下中央揃え。</translation>
    </message>
    <message>
        <source>align bottom.</source>
        <translation>下揃え。</translation>
    </message>
</context>
<context>
    <name>BackgroundContainer</name>
    <message>
        <source>Print Background</source>
        <translation>背景を印刷</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Default Folder</source>
        <translation>既定のフォルダー</translation>
    </message>
    <message>
        <source>User Folder</source>
        <translation>ユーザーフォルダー</translation>
    </message>
    <message>
        <source>White Color</source>
        <translation>白</translation>
    </message>
    <message>
        <source>More Color</source>
        <translation>その他の色</translation>
    </message>
    <message>
        <source>Select Background Image Directory</source>
        <translation>背景画像のフォルダーを選択</translation>
    </message>
</context>
<context>
    <name>BarcodeCounterPart</name>
    <message>
        <source>Value should not be larger than Max value.</source>
        <translation>値は最大値より大きくできません。</translation>
    </message>
    <message>
        <source>Value should not be smaller than Min value.</source>
        <translation>値は最小値より小さくできません。</translation>
    </message>
    <message>
        <source>Min value should not be larger than Max value.</source>
        <translation>最小値は最大値より大きくできません。</translation>
    </message>
    <message>
        <source>Max value should not be smaller than Min value.</source>
        <translation>最大値は最小値より小さくできません。</translation>
    </message>
</context>
<context>
    <name>BarcodePart</name>
    <message>
        <source>Barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>height(mm)</source>
        <translation>高さ(mm)</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>カウンター</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>KeyBoard</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>データベース</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>バーコードの種類</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>x(mm)</source>
        <translation>x(mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Data Source</source>
        <translation>データソース</translation>
    </message>
</context>
<context>
    <name>BatchPrintMonitorDialog</name>
    <message>
        <source>Batch Printing...</source>
        <translation>一括印刷中...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>書き込み中...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>印刷中...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Stopping ...</source>
        <translation>停止中 ...</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Hex:</source>
        <translation>16進：</translation>
    </message>
    <message>
        <source>General Purpose Byte</source>
        <translation>汎用バイト</translation>
    </message>
    <message>
        <source>Key A:</source>
        <translation>キーA：</translation>
    </message>
    <message>
        <source>Key B:</source>
        <translation>キーB：</translation>
    </message>
    <message>
        <source>Access Condition:</source>
        <translation>アクセス条件：</translation>
    </message>
    <message>
        <source>GPB:</source>
        <translation>GPB：</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>%1 still shows the zeros the card reads in its place. Writing makes 000000000000 the key. Write it?</source>
        <translation>%1 にはカードがこの位置で返すゼロが表示されたままです。書き込むと 000000000000 がキーになります。書き込みますか？</translation>
    </message>
    <message>
        <source>Invalid Data.</source>
        <translation>無効なデータです。</translation>
    </message>
    <message>
        <source>invalid data.</source>
        <translation>無効なデータです。</translation>
    </message>
    <message>
        <source>These access bytes do not agree with their inverted copies: the card would lock the sector for good. Nothing was written.</source>
        <translation>これらのアクセスバイトは反転コピーと一致しません。カードはそのセクターを永久にロックします。何も書き込まれませんでした。</translation>
    </message>
    <message>
        <source>Key A</source>
        <translation>キーA</translation>
    </message>
    <message>
        <source>Key B</source>
        <translation>キーB</translation>
    </message>
</context>
<context>
    <name>BottomToolPagePrint</name>
    <message>
        <source>Design</source>
        <translation>デザイン</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Zoon In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoon Out</source>
        <translation>縮小</translation>
    </message>
</context>
<context>
    <name>BrowseWidget</name>
    <message>
        <source>Local Database</source>
        <translation>ローカルデータベース</translation>
    </message>
    <message>
        <source>./PL database.xls</source>
        <translation>./PL database.xls</translation>
    </message>
    <message>
        <source>Failed to export database!</source>
        <translation>データベースのエクスポートに失敗しました！</translation>
    </message>
    <message>
        <source>The provider was not found.
The program may not be installed correctly</source>
        <translation>プロバイダーが見つかりません。
プログラムが正しくインストールされていない可能性があります</translation>
    </message>
    <message>
        <source>Carry Out</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>The file has been exported, is it open now？</source>
        <translation>ファイルをエクスポートしました。今すぐ開きますか？</translation>
    </message>
    <message>
        <source>Exel file(*.xls *.xlsx *.accdb *.sqlite)</source>
        <translation>Excelファイル(*.xls *.xlsx *.accdb *.sqlite)</translation>
    </message>
    <message>
        <source>Import %1 ?</source>
        <translation>%1 をインポートしますか？</translation>
    </message>
    <message>
        <source>Failed to import!</source>
        <translation>インポートに失敗しました！</translation>
    </message>
    <message>
        <source>Please try the following.
.Disconnect other connections to the database file and close.
.Ensure database file attributes are not read-only.
.Save the extension of the Excel file,&apos;xlsx&apos; as &apos;xls&apos; format.
.Ensure that the database driver is installed correctly.</source>
        <translation>次の操作をお試しください。
.データベースファイルへの他の接続を切断して閉じます。
.データベースファイルが読み取り専用でないことを確認します。
.Excelファイルの拡張子&apos;xlsx&apos;を&apos;xls&apos;形式で保存します。
.データベースドライバーが正しくインストールされていることを確認します。</translation>
    </message>
    <message>
        <source>Column name or Table name should contain 
 Chinese characters,English letters, 
 Digits, underline only, and not be empty!</source>
        <translation>列名またはテーブル名には
漢字、英字、
数字、下線のみを使用でき、空にはできません！</translation>
    </message>
    <message>
        <source>Inserting database failed!</source>
        <translation>データベースへの挿入に失敗しました！</translation>
    </message>
    <message>
        <source>Edit table data</source>
        <translation>テーブルデータの編集</translation>
    </message>
    <message>
        <source>If you want to edit the table data,
please unlock it.</source>
        <translation>テーブルデータを編集するには、
ロックを解除してください。</translation>
    </message>
    <message>
        <source>Only Excel workbooks (.xls, .xlsx), Access databases (.accdb) 
and SQLite databases (.sqlite) can be imported.</source>
        <translation>インポートできるのは Excel ブック（.xls、.xlsx）、Access データベース（.accdb）
と SQLite データベース（.sqlite）だけです。</translation>
    </message>
    <message>
        <source>The table already has a column named &quot;%1&quot;.</source>
        <translation>この表には「%1」という列がすでにあります。</translation>
    </message>
    <message>
        <source>The table &quot;%1&quot; has %2 records in %3 columns; a sheet of an %4 file holds at most %5 records in %6 columns. Nothing was written.</source>
        <translation>テーブル「%1」には %3 列に %2 件のレコードがあります。%4 ファイルのシートに入るのは最大 %5 件、%6 列までです。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>The file has been exported. A workbook cell holds no picture, so these picture columns are empty in it: %1.
Open it now?</source>
        <translation>ファイルをエクスポートしました。ブックのセルには画像を入れられないため、次の画像列は空になっています：%1。
今すぐ開きますか？</translation>
    </message>
</context>
<context>
    <name>CameraDialog</name>
    <message>
        <source>Camera Capture</source>
        <translation>カメラ撮影</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Face Detect</source>
        <translation>顔検出</translation>
    </message>
    <message>
        <source>Photo Enhance</source>
        <translation>写真補正</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>撮影</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Export image</source>
        <translation>画像のエクスポート</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Export As An Image</source>
        <translation>画像としてエクスポート</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>トリミング</translation>
    </message>
    <message>
        <source>Reload Img.</source>
        <translation>画像を再読み込み</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Send to Front</source>
        <translation>最前面へ移動</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>最背面へ移動</translation>
    </message>
    <message>
        <source>Raise up</source>
        <translation>前面へ移動</translation>
    </message>
    <message>
        <source>Lower Down</source>
        <translation>背面へ移動</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>画像を保存</translation>
    </message>
    <message>
        <source>All Supported Formats(*.bmp *.png *.jpg)</source>
        <translation>サポートされているすべての形式(*.bmp *.png *.jpg)</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Database:</source>
        <translation>データベース：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ：</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>デザイン</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>CardAddFirst</name>
    <message>
        <source>Add A New Card</source>
        <translation>新しいカードを追加</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
</context>
<context>
    <name>CardFolder</name>
    <message>
        <source>Nothing to show</source>
        <translation>表示する項目がありません</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
</context>
<context>
    <name>CardFormatContainer</name>
    <message>
        <source>Size(mm):</source>
        <translation>サイズ(mm)：</translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>種類： </translation>
    </message>
    <message>
        <source>Card Settings</source>
        <translation>カード設定</translation>
    </message>
    <message>
        <source>Overlayers:</source>
        <translation>オーバーレイ：</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦</translation>
    </message>
</context>
<context>
    <name>CardInfoExpandable</name>
    <message>
        <source>Card Database Info</source>
        <translation>カードのデータベース情報</translation>
    </message>
    <message>
        <source>Database: </source>
        <translation>データベース： </translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>現在：</translation>
    </message>
    <message>
        <source>Binded</source>
        <translation>バインド済み</translation>
    </message>
    <message>
        <source>Unbound.</source>
        <translation>未バインド。</translation>
    </message>
    <message>
        <source>Unbound</source>
        <translation>未バインド</translation>
    </message>
</context>
<context>
    <name>CardPrinterPQ5X</name>
    <message>
        <source>The printer library has no %1.</source>
        <translation>プリンターライブラリに %1 がありません。</translation>
    </message>
    <message>
        <source>libInit error: </source>
        <translation>libInit エラー： </translation>
    </message>
    <message>
        <source>PQ5X library not init.</source>
        <translation>PQ5X ライブラリが初期化されていません。</translation>
    </message>
    <message>
        <source>Don&apos;t find the printer</source>
        <translation>プリンターが見つかりません</translation>
    </message>
    <message>
        <source>queryPrtStatus error: </source>
        <translation>queryPrtStatus エラー： </translation>
    </message>
    <message>
        <source>Ribbon End</source>
        <translation>リボン切れ</translation>
    </message>
    <message>
        <source>card printer is not ready for print(mainStatus: %1, errStatus: %2, warningStatus: %3)</source>
        <translation>カードプリンターは印刷の準備ができていません(mainStatus: %1, errStatus: %2, warningStatus: %3)</translation>
    </message>
    <message>
        <source>cardMove error: </source>
        <translation>cardMove エラー： </translation>
    </message>
    <message>
        <source>feedCard error: </source>
        <translation>feedCard エラー： </translation>
    </message>
    <message>
        <source>getCardPos error: </source>
        <translation>getCardPos エラー： </translation>
    </message>
    <message>
        <source>mAGCardRead open error: </source>
        <translation>mAGCardRead オープンエラー： </translation>
    </message>
    <message>
        <source>rW_Mag_Read error: </source>
        <translation>rW_Mag_Read エラー： </translation>
    </message>
    <message>
        <source>Track %1 data is too long: %2 bytes, at most %3.</source>
        <translation>トラック %1 のデータが長すぎます：%2 バイト、最大 %3。</translation>
    </message>
    <message>
        <source>rW_Mag_Write error: </source>
        <translation>rW_Mag_Write エラー： </translation>
    </message>
    <message>
        <source>cardprinter library uninit!</source>
        <translation>カードプリンターライブラリが初期化されていません！</translation>
    </message>
    <message>
        <source>contactCPUReset open error: </source>
        <translation>contactCPUReset オープンエラー： </translation>
    </message>
    <message>
        <source>rW_FindCar error: </source>
        <translation>rW_FindCar エラー： </translation>
    </message>
    <message>
        <source>rW_CPU_Reset error: </source>
        <translation>rW_CPU_Reset エラー： </translation>
    </message>
    <message>
        <source>APDU command is too long: %1 characters, at most %2.</source>
        <translation>APDU コマンドが長すぎます：%1 文字、最大 %2。</translation>
    </message>
    <message>
        <source>rW_CPU_APDU error: </source>
        <translation>rW_CPU_APDU エラー： </translation>
    </message>
    <message>
        <source>contactAPDU open error: </source>
        <translation>contactAPDU オープンエラー： </translation>
    </message>
    <message>
        <source>Track %1 holds &quot;~&quot;, which the magnetic encoder cannot read back (it parts the tracks with it): remove it from the track.</source>
        <translation>トラック%1に「~」が含まれています。磁気エンコーダーはこれでトラックを区切るため読み戻せません。トラックから取り除いてください。</translation>
    </message>
</context>
<context>
    <name>CardType</name>
    <message>
        <source>Image path is empty!</source>
        <translation>画像のパスが空です！</translation>
    </message>
    <message>
        <source>Please check if the database 
picture path field is empty!</source>
        <translation>データベースの画像パス
フィールドが空でないか確認してください！</translation>
    </message>
    <message>
        <source>Image path does not exist!</source>
        <translation>画像のパスが存在しません！</translation>
    </message>
    <message>
        <source>Please check if the image path of 
the database does not exist!</source>
        <translation>データベースの画像パスが
存在するか確認してください！</translation>
    </message>
    <message>
        <source>No key value for record %1.</source>
        <translation>レコード %1 にキー値がありません。</translation>
    </message>
    <message>
        <source>数据更新失败</source>
        <translation>データの更新に失敗しました</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>List of objects</source>
        <translation>オブジェクト一覧</translation>
    </message>
</context>
<context>
    <name>CardXmlSerializer</name>
    <message>
        <source>The database password could not be protected, so the card was not saved.</source>
        <translation>データベースのパスワードを保護できなかったため、カードは保存されませんでした。</translation>
    </message>
    <message>
        <source>The card file %1 could not be written: %2</source>
        <translation>カードファイル %1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>The card store could not be written.</source>
        <translation>カードストアに書き込めませんでした。</translation>
    </message>
    <message>
        <source>The card store could not be written: %1</source>
        <translation>カードストアに書き込めませんでした: %1</translation>
    </message>
</context>
<context>
    <name>CenterButtonMask</name>
    <message>
        <source>Design</source>
        <translation>デザイン</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
</context>
<context>
    <name>ContactDlg</name>
    <message>
        <source>Inject card success</source>
        <translation>カードの挿入に成功しました</translation>
    </message>
</context>
<context>
    <name>ContactlessDlg</name>
    <message>
        <source>Inject card success</source>
        <translation>カードの挿入に成功しました</translation>
    </message>
</context>
<context>
    <name>CounterPart</name>
    <message>
        <source>Counter</source>
        <translation>カウンター</translation>
    </message>
    <message>
        <source>Justify with zero</source>
        <translation>ゼロで桁埋め</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Param.</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>増分</translation>
    </message>
    <message>
        <source>Num. Digit</source>
        <translation>桁数</translation>
    </message>
</context>
<context>
    <name>CpuCardDlg</name>
    <message>
        <source>Uid:</source>
        <translation>UID：</translation>
    </message>
    <message>
        <source>Reset Info:</source>
        <translation>リセット情報：</translation>
    </message>
    <message>
        <source>Commd:</source>
        <translation>コマンド：</translation>
    </message>
    <message>
        <source>Recv:</source>
        <translation>受信：</translation>
    </message>
    <message>
        <source>Inject Card</source>
        <translation>カード挿入</translation>
    </message>
    <message>
        <source>Full Reset</source>
        <translation>完全リセット</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Eject Card</source>
        <translation>カード排出</translation>
    </message>
    <message>
        <source>Eject card success</source>
        <translation>カードの排出に成功しました</translation>
    </message>
    <message>
        <source>The command holds &quot;%1&quot;, which is not a hexadecimal digit: type two of 0-9 and A-F for each byte, without spaces.</source>
        <translation>コマンドに 16 進数字でない「%1」が含まれています: 1 バイトにつき 0-9 と A-F を 2 桁、空白なしで入力してください。</translation>
    </message>
    <message>
        <source>The command has %1 hexadecimal digits, an odd number: each byte takes two.</source>
        <translation>コマンドの 16 進数字は %1 桁で奇数です: 1 バイトに 2 桁必要です。</translation>
    </message>
</context>
<context>
    <name>CropWidget</name>
    <message>
        <source>Fit to Item Size Proportion</source>
        <translation>オブジェクトの縦横比に合わせる</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>トリミング</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DAOProtocol</name>
    <message>
        <source>Empty Data.</source>
        <translation>データがありません。</translation>
    </message>
</context>
<context>
    <name>DBConnectDlg</name>
    <message>
        <source>Set Database</source>
        <translation>データベースの設定</translation>
    </message>
</context>
<context>
    <name>DatabaseConnectDialog</name>
    <message>
        <source>Local database</source>
        <translation>ローカルデータベース</translation>
    </message>
    <message>
        <source>External database</source>
        <translation>外部データベース</translation>
    </message>
    <message>
        <source>Connect to a local database</source>
        <translation>ローカルデータベースに接続</translation>
    </message>
    <message>
        <source>Select a connected external database</source>
        <translation>接続済みの外部データベースを選択</translation>
    </message>
    <message>
        <source>New external database</source>
        <translation>新しい外部データベース</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DatabaseInfoExpandable</name>
    <message>
        <source>Database</source>
        <translation>データベース</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>テーブル</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Search row</source>
        <translation>行を検索</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Enter Text...</source>
        <translation>テキストを入力...</translation>
    </message>
    <message>
        <source>Image path is empty!</source>
        <translation>画像のパスが空です！</translation>
    </message>
    <message>
        <source>Please check if the database 
picture path field is empty!</source>
        <translation>データベースの画像パス
フィールドが空でないか確認してください！</translation>
    </message>
    <message>
        <source>Image path does not exist!</source>
        <translation>画像のパスが存在しません！</translation>
    </message>
    <message>
        <source>Please check if the image path of 
the database does not exist!</source>
        <translation>データベースの画像パスが
存在するか確認してください！</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 record!</source>
        <translation>%1 のレコードが見つかりません！</translation>
    </message>
</context>
<context>
    <name>DatetimePart</name>
    <message>
        <source>Date Time</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Date Time Format</source>
        <translation>日時の書式</translation>
    </message>
</context>
<context>
    <name>EncodingMessages</name>
    <message>
        <source>Tips</source>
        <translation>ヒント</translation>
    </message>
</context>
<context>
    <name>EventChannel</name>
    <message>
        <source>Card File(*.plx)</source>
        <translation>カードファイル(*.plx)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>card: %1</source>
        <translation>カード：%1</translation>
    </message>
    <message>
        <source>The database to which the following cards </source>
        <translation>次のカードが接続しているデータベース </translation>
    </message>
    <message>
        <source> are connected will be disconnected at the same time:</source>
        <translation> も同時に切断されます：</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>デザイン</translation>
    </message>
    <message>
        <source>Are You Sure Disconnect The Database Link ? 
</source>
        <translation>データベースの接続を切断してもよろしいですか？
 
</translation>
    </message>
    <message>
        <source>Read failed</source>
        <translation>読み取りに失敗しました</translation>
    </message>
    <message>
        <source>Read successfully</source>
        <translation>読み取りに成功しました</translation>
    </message>
    <message>
        <source>Temporary file creation failed!</source>
        <translation>一時ファイルの作成に失敗しました！</translation>
    </message>
    <message>
        <source>Card name cannot be empty!</source>
        <translation>カード名は空にできません！</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>テンプレートを開く</translation>
    </message>
    <message>
        <source>Cards File(*.plx)</source>
        <translation>カードファイル(*.plx)</translation>
    </message>
    <message>
        <source>Card Name</source>
        <translation>カード名</translation>
    </message>
    <message>
        <source>Create New Card</source>
        <translation>新しいカードを作成</translation>
    </message>
    <message>
        <source>Failed to New Card!</source>
        <translation>カードの新規作成に失敗しました！</translation>
    </message>
    <message>
        <source>New Card name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>新しいカード名には漢字、
英字、数字、下線のみを使用でき、
空にはできません！</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 は既に存在します。</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>保存に失敗しました</translation>
    </message>
    <message>
        <source>System template cannot be changed!</source>
        <translation>システムテンプレートは変更できません！</translation>
    </message>
    <message>
        <source>Close All Card Labels</source>
        <translation>すべてのカードタブを閉じる</translation>
    </message>
    <message>
        <source>Are You Sure You Want To Continue?</source>
        <translation>続行してもよろしいですか？</translation>
    </message>
    <message>
        <source>New Card_</source>
        <translation>新規カード_</translation>
    </message>
    <message>
        <source>There is no card folder currently.
Please create a new card folder.</source>
        <translation>現在カードフォルダーがありません。
新しいカードフォルダーを作成してください。</translation>
    </message>
    <message>
        <source>Select card folder</source>
        <translation>カードフォルダーを選択</translation>
    </message>
    <message>
        <source>The same card already exists
 in the system template: %1</source>
        <translation>システムテンプレートに
同じカードが既にあります：%1</translation>
    </message>
    <message>
        <source>The same card already exists: %1</source>
        <translation>同じカードが既にあります：%1</translation>
    </message>
    <message>
        <source>Rename Card</source>
        <translation>カード名の変更</translation>
    </message>
    <message>
        <source>Failed to rename card!</source>
        <translation>カード名の変更に失敗しました！</translation>
    </message>
    <message>
        <source>Card name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>カード名には漢字、
英字、数字、下線のみを使用でき、
空にはできません！</translation>
    </message>
    <message>
        <source>Please select card</source>
        <translation>カードを選択してください</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>エクスポートしました</translation>
    </message>
    <message>
        <source>Card export failed.</source>
        <translation>カードのエクスポートに失敗しました。</translation>
    </message>
    <message>
        <source>Please select the target Card and then 
click export.</source>
        <translation>対象のカードを選択してから
エクスポートをクリックしてください。</translation>
    </message>
    <message>
        <source>Please choose the exported folder</source>
        <translation>エクスポート先のフォルダーを選択してください</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Folder name must not be empty.</source>
        <translation>フォルダー名は空にできません。</translation>
    </message>
    <message>
        <source>Folder cannot be named all.</source>
        <translation>フォルダー名を「すべて」にすることはできません。</translation>
    </message>
    <message>
        <source>Folder cannot be named User Template.</source>
        <translation>フォルダー名を「ユーザーテンプレート」にすることはできません。</translation>
    </message>
    <message>
        <source>Folder cannot be named System Template.</source>
        <translation>フォルダー名を「システムテンプレート」にすることはできません。</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>フォルダー名</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>フォルダーの作成</translation>
    </message>
    <message>
        <source>Folder name already exist.</source>
        <translation>フォルダー名は既に存在します。</translation>
    </message>
    <message>
        <source>Temp-</source>
        <translation>一時-</translation>
    </message>
    <message>
        <source>%1 contains %2 which is opened!</source>
        <translation>%1 には開いている %2 が含まれています！</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>フォルダー名の変更</translation>
    </message>
    <message>
        <source>Delete folder</source>
        <translation>フォルダーの削除</translation>
    </message>
    <message>
        <source>Delete %1 ?</source>
        <translation>%1 を削除しますか？</translation>
    </message>
    <message>
        <source>After deleting the card folder, the card folder 
cannot be recovered!</source>
        <translation>カードフォルダーを削除すると、
元に戻すことはできません！</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Please select subfile paste.</source>
        <translation>貼り付けるサブファイルを選択してください。</translation>
    </message>
    <message>
        <source>Source template name conflicts with destinate.</source>
        <translation>元のテンプレート名が貼り付け先と競合しています。</translation>
    </message>
    <message>
        <source>Paste failed!</source>
        <translation>貼り付けに失敗しました！</translation>
    </message>
    <message>
        <source>%1 rename failed.</source>
        <translation>%1 の名前の変更に失敗しました。</translation>
    </message>
    <message>
        <source>After deleting the card, the card cannot be 
recovered!</source>
        <translation>カードを削除すると、
元に戻すことはできません！</translation>
    </message>
    <message>
        <source>Failed to delete!</source>
        <translation>削除に失敗しました！</translation>
    </message>
    <message>
        <source>Unbind the card from its database?</source>
        <translation>カードとデータベースのバインドを解除しますか？</translation>
    </message>
    <message>
        <source>The columns chosen for the card&apos;s objects will be cleared.</source>
        <translation>カードの各オブジェクトで選択した列はクリアされます。</translation>
    </message>
    <message>
        <source>Card reading</source>
        <translation>カードの読み込み</translation>
    </message>
</context>
<context>
    <name>ExInfoTabPage</name>
    <message>
        <source>The table cannot be read: %1
Refresh to read it again.</source>
        <translation>テーブルを読み込めません：%1
「更新」で読み込み直します。</translation>
    </message>
</context>
<context>
    <name>ExternalTableView</name>
    <message>
        <source>Generate card</source>
        <translation>カードを生成</translation>
    </message>
</context>
<context>
    <name>FieldListWidget</name>
    <message>
        <source>Input keyword</source>
        <translation>キーワードを入力</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 record!</source>
        <translation>%1 のレコードが見つかりません！</translation>
    </message>
</context>
<context>
    <name>FileDataStreamHandle</name>
    <message>
        <source>Import Card</source>
        <translation>カードのインポート</translation>
    </message>
    <message>
        <source>Cards File(*.plx *.pl)</source>
        <translation>カードファイル(*.plx *.pl)</translation>
    </message>
    <message>
        <source>Export Card</source>
        <translation>カードのエクスポート</translation>
    </message>
    <message>
        <source>Card File(*.plx)</source>
        <translation>カードファイル(*.plx)</translation>
    </message>
    <message>
        <source>Select a Directory</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>These delivered files could not be read and were not imported:</source>
        <translation>次の配布ファイルは読み取れなかったため、インポートされませんでした：</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>...ほか %1 件。</translation>
    </message>
</context>
<context>
    <name>FillingColorPart</name>
    <message>
        <source>Filling</source>
        <translation>塗りつぶし</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>単色</translation>
    </message>
    <message>
        <source>Linear Gradient</source>
        <translation>線形グラデーション</translation>
    </message>
    <message>
        <source>Radial Gradient</source>
        <translation>放射グラデーション</translation>
    </message>
    <message>
        <source>Conical Gradient</source>
        <translation>円錐グラデーション</translation>
    </message>
    <message>
        <source>Fill type</source>
        <translation>塗りつぶしの種類</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Center X</source>
        <translation>中心X</translation>
    </message>
    <message>
        <source>Center Y</source>
        <translation>中心Y</translation>
    </message>
    <message>
        <source>Focal X</source>
        <translation>焦点X</translation>
    </message>
    <message>
        <source>Focal Y</source>
        <translation>焦点Y</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
</context>
<context>
    <name>FolderTabWidget</name>
    <message>
        <source>Enter your search term</source>
        <translation>検索語を入力</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
</context>
<context>
    <name>GenerateCardDialog</name>
    <message>
        <source>Select the column object that generated the card</source>
        <translation>カードを生成する列オブジェクトを選択</translation>
    </message>
    <message>
        <source>Select all Front(F)</source>
        <translation>表面をすべて選択(F)</translation>
    </message>
    <message>
        <source>Add column Object</source>
        <translation>列オブジェクトを追加</translation>
    </message>
    <message>
        <source>Remove column Object</source>
        <translation>列オブジェクトを削除</translation>
    </message>
    <message>
        <source>Selected columns</source>
        <translation>選択した列</translation>
    </message>
    <message>
        <source>Select all Back(B)</source>
        <translation>裏面をすべて選択(B)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>GeometryPart</name>
    <message>
        <source>Common</source>
        <translation>共通</translation>
    </message>
    <message>
        <source>Item ID</source>
        <translation>項目ID</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Printable</source>
        <translation>印刷可能</translation>
    </message>
    <message>
        <source>Protect</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>x(mm)</source>
        <translation>x(mm)</translation>
    </message>
    <message>
        <source>y(mm)</source>
        <translation>y(mm)</translation>
    </message>
    <message>
        <source>width(mm)</source>
        <translation>幅(mm)</translation>
    </message>
    <message>
        <source>height(mm)</source>
        <translation>高さ(mm)</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Duplicate ID.</source>
        <translation>IDが重複しています。</translation>
    </message>
</context>
<context>
    <name>HexBytes</name>
    <message>
        <source>%1: &quot;%2&quot; is not a hexadecimal digit.</source>
        <translation>%1: 「%2」は16進数字ではありません。</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1が空です。</translation>
    </message>
    <message>
        <source>%1: %2 hexadecimal digits, an odd number.</source>
        <translation>%1: 16進数字が%2文字で奇数です。</translation>
    </message>
    <message>
        <source>Type two of 0-9 and A-F for each byte; blanks may separate them.</source>
        <translation>1バイトごとに0-9とA-Fから2文字を入力してください。空白で区切ってもかまいません。</translation>
    </message>
</context>
<context>
    <name>HistoryRecord</name>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>card(s)</source>
        <translation>枚のカード</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>履歴を消去</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展開</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>表示する項目がありません</translation>
    </message>
    <message>
        <source>Unexpand</source>
        <translation>折りたたむ</translation>
    </message>
    <message>
        <source>Add New Record</source>
        <translation>新しいレコードを追加</translation>
    </message>
    <message>
        <source>Add a new record right now ~~</source>
        <translation>今すぐ新しいレコードを追加しましょう ~~</translation>
    </message>
    <message>
        <source>Do you want to clear all history?</source>
        <translation>すべての履歴を消去しますか？</translation>
    </message>
    <message>
        <source>After clearing the history, the history cannot be 
recovered!</source>
        <translation>履歴を消去すると、
元に戻すことはできません！</translation>
    </message>
</context>
<context>
    <name>ID_Card_Dlg</name>
    <message>
        <source>Name</source>
        <translation>氏名</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性別</translation>
    </message>
    <message>
        <source>Nation</source>
        <translation>民族</translation>
    </message>
    <message>
        <source>Birth</source>
        <translation>生年月日</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>住所</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Depart</source>
        <translation>発行機関</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>有効期限</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>読み取り</translation>
    </message>
    <message>
        <source>No Available ID Card!</source>
        <translation>使用できるIDカードがありません！</translation>
    </message>
    <message>
        <source>Cannot Read ID Card</source>
        <translation>IDカードを読み取れません</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Please select an import mode</source>
        <translation>インポート方法を選択してください</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Import table added to current data table</source>
        <translation>インポートしたテーブルを現在のデータテーブルに追加</translation>
    </message>
    <message>
        <source>Corver</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>Import table replaced with current table</source>
        <translation>インポートしたテーブルで現在のテーブルを置き換え</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>検索語を入力</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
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
        <translation>カスタマイズ...</translation>
    </message>
    <message>
        <source>Local Database</source>
        <translation>ローカルデータベース</translation>
    </message>
    <message>
        <source>Save %1 modified data before level ?</source>
        <translation>終了する前に %1 の変更データを保存しますか？</translation>
    </message>
    <message>
        <source>Save modified data error!</source>
        <translation>変更データの保存でエラーが発生しました！</translation>
    </message>
    <message>
        <source>Save modified data Success!</source>
        <translation>変更データを保存しました！</translation>
    </message>
</context>
<context>
    <name>InfoTabWidget</name>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>InfoWidget</name>
    <message>
        <source>Edit table data</source>
        <translation>テーブルデータの編集</translation>
    </message>
    <message>
        <source>If you want to edit the table data,
please unlock it.</source>
        <translation>テーブルデータを編集するには、
ロックを解除してください。</translation>
    </message>
    <message>
        <source>No info tables !</source>
        <translation>情報テーブルがありません！</translation>
    </message>
    <message>
        <source>Please create info tables first !</source>
        <translation>先に情報テーブルを作成してください！</translation>
    </message>
    <message>
        <source>No columns data!</source>
        <translation>列データがありません！</translation>
    </message>
    <message>
        <source>Please create columns first!</source>
        <translation>先に列を作成してください！</translation>
    </message>
    <message>
        <source>Create Table</source>
        <translation>テーブルの作成</translation>
    </message>
    <message>
        <source>Failed to rename info !</source>
        <translation>情報の名前の変更に失敗しました！</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>テーブルのコピー</translation>
    </message>
    <message>
        <source>Failed to copy Info !</source>
        <translation>情報のコピーに失敗しました！</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>フォルダー名の変更</translation>
    </message>
    <message>
        <source>Create Column</source>
        <translation>列の作成</translation>
    </message>
    <message>
        <source>Failed to create column !</source>
        <translation>列の作成に失敗しました！</translation>
    </message>
    <message>
        <source>Modify Column</source>
        <translation>列の変更</translation>
    </message>
    <message>
        <source>Failed to modify column name !</source>
        <translation>列名の変更に失敗しました！</translation>
    </message>
    <message>
        <source>Column name already exist.</source>
        <translation>列名は既に存在します。</translation>
    </message>
    <message>
        <source>Info name already exist.</source>
        <translation>情報名は既に存在します。</translation>
    </message>
    <message>
        <source>Column name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>列名には漢字、
英字、数字、下線のみを使用でき、
空にはできません！</translation>
    </message>
    <message>
        <source>Info name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>情報名には漢字、
英字、数字、下線のみを使用でき、
空にはできません！</translation>
    </message>
    <message>
        <source>Column Name</source>
        <translation>列名</translation>
    </message>
    <message>
        <source>Info Name</source>
        <translation>情報名</translation>
    </message>
    <message>
        <source>Copy Info Table error !</source>
        <translation>情報テーブルのコピーでエラーが発生しました！</translation>
    </message>
    <message>
        <source>Please try again !</source>
        <translation>もう一度お試しください！</translation>
    </message>
    <message>
        <source>Delete %1 ?</source>
        <translation>%1 を削除しますか？</translation>
    </message>
    <message>
        <source>%1 delete error!</source>
        <translation>%1 の削除でエラーが発生しました！</translation>
    </message>
    <message>
        <source>Lock Table error!</source>
        <translation>テーブルのロックでエラーが発生しました！</translation>
    </message>
    <message>
        <source>Save modified data before refresh table?</source>
        <translation>テーブルを更新する前に変更データを保存しますか？</translation>
    </message>
    <message>
        <source>Delete Field %1 ?</source>
        <translation>フィールド %1 を削除しますか？</translation>
    </message>
    <message>
        <source>Delete Field success!</source>
        <translation>フィールドを削除しました！</translation>
    </message>
    <message>
        <source>Delete Field error!</source>
        <translation>フィールドの削除でエラーが発生しました！</translation>
    </message>
    <message>
        <source>Create row error !</source>
        <translation>行の作成でエラーが発生しました！</translation>
    </message>
    <message>
        <source>Delete Rows ?</source>
        <translation>行を削除しますか？</translation>
    </message>
    <message>
        <source>Delete Rows success!</source>
        <translation>行を削除しました！</translation>
    </message>
    <message>
        <source>Delete Rows error!</source>
        <translation>行の削除でエラーが発生しました！</translation>
    </message>
    <message>
        <source>None Data copied!</source>
        <translation>コピーされたデータがありません！</translation>
    </message>
    <message>
        <source>Paste Data Error!</source>
        <translation>データの貼り付けでエラーが発生しました！</translation>
    </message>
    <message>
        <source>Save modified data Success!</source>
        <translation>変更データを保存しました！</translation>
    </message>
    <message>
        <source>Save modified data error!</source>
        <translation>変更データの保存でエラーが発生しました！</translation>
    </message>
    <message>
        <source>Save modified data before refresh table ?</source>
        <translation>テーブルを更新する前に変更データを保存しますか？</translation>
    </message>
    <message>
        <source>Your search term could not be found 
or the end of file was already reached</source>
        <translation>検索語が見つからないか、
ファイルの末尾に達しました</translation>
    </message>
    <message>
        <source>Can not find a match record!</source>
        <translation>一致するレコードが見つかりません！</translation>
    </message>
</context>
<context>
    <name>LanguageSelectDlg</name>
    <message>
        <source>Switch Language:</source>
        <translation>言語の切り替え：</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>The Language option will be activated
after Plaquette restarted.</source>
        <translation>言語の設定は
Plaquette の再起動後に有効になります。</translation>
    </message>
    <message>
        <source>The language choice could not be saved.</source>
        <translation>言語の選択を保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>LanscapeBar</name>
    <message>
        <source>Front preview</source>
        <translation>表面のプレビュー</translation>
    </message>
    <message>
        <source>Back preview</source>
        <translation>裏面のプレビュー</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
</context>
<context>
    <name>LayerStack</name>
    <message>
        <source>Front</source>
        <translation>表面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>裏面</translation>
    </message>
</context>
<context>
    <name>LineGeometryPart</name>
    <message>
        <source>Common</source>
        <translation>共通</translation>
    </message>
    <message>
        <source>Item ID</source>
        <translation>項目ID</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Printable</source>
        <translation>印刷可能</translation>
    </message>
    <message>
        <source>Protect</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>x1(mm)</source>
        <translation>x1(mm)</translation>
    </message>
    <message>
        <source>y1(mm)</source>
        <translation>y1(mm)</translation>
    </message>
    <message>
        <source>x2(mm)</source>
        <translation>x2(mm)</translation>
    </message>
    <message>
        <source>y2(mm)</source>
        <translation>y2(mm)</translation>
    </message>
</context>
<context>
    <name>LineStylePart</name>
    <message>
        <source>Line Style</source>
        <translation>線のスタイル</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>line width(mm)</source>
        <translation>線幅(mm)</translation>
    </message>
</context>
<context>
    <name>MagStripeBatchDlg</name>
    <message>
        <source>Table:</source>
        <translation>テーブル：</translation>
    </message>
    <message>
        <source>Track 1 Field:</source>
        <translation>トラック1のフィールド：</translation>
    </message>
    <message>
        <source>Track 1 Content:</source>
        <translation>トラック1の内容：</translation>
    </message>
    <message>
        <source>Track 2 Field:</source>
        <translation>トラック2のフィールド：</translation>
    </message>
    <message>
        <source>Track 2 Content:</source>
        <translation>トラック2の内容：</translation>
    </message>
    <message>
        <source>Track 3 Field:</source>
        <translation>トラック3のフィールド：</translation>
    </message>
    <message>
        <source>Track 3 Content:</source>
        <translation>トラック3の内容：</translation>
    </message>
    <message>
        <source>Database bound</source>
        <translation>データベースにバインド済み</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>現在：</translation>
    </message>
    <message>
        <source>Unbound Database</source>
        <translation>データベースのバインドを解除</translation>
    </message>
    <message>
        <source>Batch Print</source>
        <translation>一括印刷</translation>
    </message>
    <message>
        <source>Batch Write</source>
        <translation>一括書き込み</translation>
    </message>
    <message>
        <source>Please select magnetic track Field.</source>
        <translation>磁気トラックのフィールドを選択してください。</translation>
    </message>
    <message>
        <source>Do you want to batch write information to tracks and print it?</source>
        <translation>情報をトラックに一括書き込みして印刷しますか？</translation>
    </message>
    <message>
        <source>Do you want to batch write information to the tracks and discharge the cards?</source>
        <translation>情報をトラックに一括書き込みしてカードを排出しますか？</translation>
    </message>
</context>
<context>
    <name>MagStripeDlg</name>
    <message>
        <source>Printer:</source>
        <translation>プリンター：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>トラック %1</translation>
    </message>
    <message>
        <source>Read Tracks</source>
        <translation>トラックの読み取り</translation>
    </message>
    <message>
        <source>Card Out</source>
        <translation>カード排出</translation>
    </message>
    <message>
        <source>Set Database</source>
        <translation>データベースの設定</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Write Tracks</source>
        <translation>トラックへの書き込み</translation>
    </message>
    <message>
        <source>Please select magnetic track.</source>
        <translation>磁気トラックを選択してください。</translation>
    </message>
    <message>
        <source>Magnetic track data is empty.</source>
        <translation>磁気トラックのデータが空です。</translation>
    </message>
    <message>
        <source>Write the information to the track and print it?</source>
        <translation>情報をトラックに書き込んで印刷しますか？</translation>
    </message>
    <message>
        <source>Read MagneticCard Success</source>
        <translation>磁気カードの読み取りに成功しました</translation>
    </message>
    <message>
        <source>Out Card Success</source>
        <translation>カードの排出に成功しました</translation>
    </message>
    <message>
        <source>Write MagneticCard Success</source>
        <translation>磁気カードへの書き込みに成功しました</translation>
    </message>
</context>
<context>
    <name>MagneticThread</name>
    <message>
        <source>Unknown magnetic operation %1.</source>
        <translation>不明な磁気操作 %1。</translation>
    </message>
</context>
<context>
    <name>MaskWidget</name>
    <message>
        <source>Front</source>
        <translation>表面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>裏面</translation>
    </message>
</context>
<context>
    <name>MifareClassicDlg</name>
    <message>
        <source>Sector:</source>
        <translation>セクター：</translation>
    </message>
    <message>
        <source>Key Type:</source>
        <translation>キーの種類：</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>キー：</translation>
    </message>
    <message>
        <source>Read Sector</source>
        <translation>セクターの読み取り</translation>
    </message>
    <message>
        <source>Move To Encoder</source>
        <translation>エンコーダーへ移動</translation>
    </message>
    <message>
        <source>Eject Card</source>
        <translation>カード排出</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>16進</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Block 0</source>
        <translation>ブロック 0</translation>
    </message>
    <message>
        <source>Block 1</source>
        <translation>ブロック 1</translation>
    </message>
    <message>
        <source>Block 2</source>
        <translation>ブロック 2</translation>
    </message>
    <message>
        <source>Block 3(Trailer)</source>
        <translation>ブロック 3(トレーラー)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Invalid Key Format.</source>
        <translation>キーの形式が無効です。</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Authenticate Error.</source>
        <translation>認証エラー。</translation>
    </message>
    <message>
        <source>Read Sector Error.</source>
        <translation>セクターの読み取りエラー。</translation>
    </message>
    <message>
        <source>No Available Card.</source>
        <translation>使用できるカードがありません。</translation>
    </message>
    <message>
        <source>Manufacturer Block</source>
        <translation>製造元ブロック</translation>
    </message>
    <message>
        <source>Write Block Error!</source>
        <translation>ブロックの書き込みエラー！</translation>
    </message>
</context>
<context>
    <name>MoveRecordWidget</name>
    <message>
        <source>Data record set</source>
        <translation>データレコードセット</translation>
    </message>
    <message>
        <source>Current Record:</source>
        <translation>現在のレコード：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Refresh Record</source>
        <translation>レコードの更新</translation>
    </message>
    <message>
        <source>First</source>
        <translation>先頭</translation>
    </message>
    <message>
        <source>The First Record</source>
        <translation>先頭のレコード</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Thse Previous Record</source>
        <translation>前のレコード</translation>
    </message>
    <message>
        <source>next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>The Next Record</source>
        <translation>次のレコード</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>末尾</translation>
    </message>
    <message>
        <source>The Last Record</source>
        <translation>末尾のレコード</translation>
    </message>
    <message>
        <source>Detail Record</source>
        <translation>レコードの詳細</translation>
    </message>
</context>
<context>
    <name>NavigationBar</name>
    <message>
        <source>Print Card</source>
        <translation>カード印刷</translation>
    </message>
    <message>
        <source>Create Card</source>
        <translation>カード作成</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>データベース</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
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
        <translation>ナビゲーションの伸縮</translation>
    </message>
</context>
<context>
    <name>NewCardByDefine</name>
    <message>
        <source>Card Selection</source>
        <translation>カードの選択</translation>
    </message>
    <message>
        <source>Card Type:</source>
        <translation>カードの種類：</translation>
    </message>
    <message>
        <source>Card Oriention:</source>
        <translation>カードの向き：</translation>
    </message>
    <message>
        <source>Land.</source>
        <translation>横</translation>
    </message>
    <message>
        <source>Port.</source>
        <translation>縦</translation>
    </message>
    <message>
        <source>Card Name:</source>
        <translation>カード名：</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>幅：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高さ：</translation>
    </message>
    <message>
        <source>Overlayers:</source>
        <translation>オーバーレイ：</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Define</source>
        <translation>カスタム</translation>
    </message>
</context>
<context>
    <name>NoContactDlg</name>
    <message>
        <source>WriteTable:</source>
        <translation>書き込みテーブル：</translation>
    </message>
    <message>
        <source>PrimaryKey:</source>
        <translation>主キー：</translation>
    </message>
    <message>
        <source>WriteColumn:</source>
        <translation>書き込み列：</translation>
    </message>
    <message>
        <source>Unbound Database</source>
        <translation>データベースのバインドを解除</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Please select primaryKey.</source>
        <translation>主キーを選択してください。</translation>
    </message>
    <message>
        <source>Please select writeColumn.</source>
        <translation>書き込み列を選択してください。</translation>
    </message>
    <message>
        <source>The write column must differ from the primary key.</source>
        <translation>書き込み列は主キーと異なる必要があります。</translation>
    </message>
</context>
<context>
    <name>OLEDBTableModel</name>
    <message>
        <source>Ole db exception fault</source>
        <translation>OLE DB 例外エラー</translation>
    </message>
    <message>
        <source>The row to write is not known.</source>
        <translation>書き込む行がわかりません。</translation>
    </message>
</context>
<context>
    <name>ObjListWidget</name>
    <message>
        <source>Front</source>
        <translation>表面</translation>
    </message>
    <message>
        <source>back</source>
        <translation>裏面</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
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
        <translation>輪郭と形状</translation>
    </message>
    <message>
        <source>Param.</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>No Outline</source>
        <translation>輪郭なし</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>輪郭</translation>
    </message>
    <message>
        <source>style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>line width(mm)</source>
        <translation>線幅(mm)</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>x radius(mm)</source>
        <translation>x半径(mm)</translation>
    </message>
    <message>
        <source>edge</source>
        <translation>辺</translation>
    </message>
    <message>
        <source>y radius(mm)</source>
        <translation>y半径(mm)</translation>
    </message>
    <message>
        <source>start angle</source>
        <translation>開始角度</translation>
    </message>
</context>
<context>
    <name>Overlayer</name>
    <message>
        <source>All Supported Formats(*.bmp *.png *.jpg)</source>
        <translation>サポートされているすべての形式(*.bmp *.png *.jpg)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>画像を保存</translation>
    </message>
</context>
<context>
    <name>OverlayerDialog</name>
    <message>
        <source>OverLayer setting:</source>
        <translation>オーバーレイの設定：</translation>
    </message>
    <message>
        <source>Select the available overlayer and adjust the overlayer sequence.</source>
        <translation>使用するオーバーレイを選択し、その順序を調整します。</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Add overlayer</source>
        <translation>オーバーレイを追加</translation>
    </message>
    <message>
        <source>Remove overlayer</source>
        <translation>オーバーレイを削除</translation>
    </message>
    <message>
        <source>Move up overlayer</source>
        <translation>オーバーレイを上へ</translation>
    </message>
    <message>
        <source>Move down overlayer</source>
        <translation>オーバーレイを下へ</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Selected overlayer: </source>
        <translation>選択したオーバーレイ： </translation>
    </message>
</context>
<context>
    <name>ParentTabBar</name>
    <message>
        <source>Template</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Template </source>
        <translation>テンプレート </translation>
    </message>
</context>
<context>
    <name>PickupCard</name>
    <message>
        <source>Card Management</source>
        <translation>カード管理</translation>
    </message>
    <message>
        <source>Cannot access the source template.</source>
        <translation>元のテンプレートにアクセスできません。</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Card Name</source>
        <translation>カード名</translation>
    </message>
    <message>
        <source>Failed to paste card !</source>
        <translation>カードの貼り付けに失敗しました！</translation>
    </message>
    <message>
        <source>Card name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>カード名には漢字、
英字、数字、下線のみを使用でき、
空にはできません！</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 は既に存在します。</translation>
    </message>
    <message>
        <source>Failed to Paste.</source>
        <translation>貼り付けに失敗しました。</translation>
    </message>
</context>
<context>
    <name>PicturePart</name>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>縦横比を保持</translation>
    </message>
    <message>
        <source>Gray Scale</source>
        <translation>グレースケール</translation>
    </message>
    <message>
        <source>Crop Picture</source>
        <translation>画像のトリミング</translation>
    </message>
    <message>
        <source>Record with file path</source>
        <translation>ファイルパスで記録</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Flip Ver.</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Flip Hor.</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>No Gradient</source>
        <translation>グラデーションなし</translation>
    </message>
    <message>
        <source>Linear Gradient</source>
        <translation>線形グラデーション</translation>
    </message>
    <message>
        <source>Radial Gradient</source>
        <translation>放射グラデーション</translation>
    </message>
    <message>
        <source>Conical Gradient</source>
        <translation>円錐グラデーション</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>グラデーション</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Start X</source>
        <translation>開始X</translation>
    </message>
    <message>
        <source>Start Y</source>
        <translation>開始Y</translation>
    </message>
    <message>
        <source>End X</source>
        <translation>終了X</translation>
    </message>
    <message>
        <source>End Y</source>
        <translation>終了Y</translation>
    </message>
    <message>
        <source>Center radius</source>
        <translation>中心半径</translation>
    </message>
    <message>
        <source>Focal radius</source>
        <translation>焦点半径</translation>
    </message>
    <message>
        <source>Center X</source>
        <translation>中心X</translation>
    </message>
    <message>
        <source>Center Y</source>
        <translation>中心Y</translation>
    </message>
    <message>
        <source>Focal X</source>
        <translation>焦点X</translation>
    </message>
    <message>
        <source>Focal Y</source>
        <translation>焦点Y</translation>
    </message>
    <message>
        <source>Angle: </source>
        <translation>角度： </translation>
    </message>
    <message>
        <source>Database field</source>
        <translation>データベースのフィールド</translation>
    </message>
    <message>
        <source>Digital search</source>
        <translation>数値検索</translation>
    </message>
    <message>
        <source>Keyword search</source>
        <translation>キーワード検索</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Please select an folder</source>
        <translation>フォルダーを選択してください</translation>
    </message>
    <message>
        <source>Note: select search in database</source>
        <translation>注意：データベース内の検索を選択</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>画像を選択</translation>
    </message>
</context>
<context>
    <name>PrintDialog_Design</name>
    <message>
        <source>Card Printing</source>
        <translation>カード印刷</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>プリンター：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>詳細オプション</translation>
    </message>
    <message>
        <source>Clear Driver Options</source>
        <translation>ドライバーオプションを消去</translation>
    </message>
    <message>
        <source>Amount of
Cards:</source>
        <translation>カード
枚数：</translation>
    </message>
    <message>
        <source>Print only current datatable start record </source>
        <translation>現在のデータテーブルの開始レコードのみ印刷 </translation>
    </message>
    <message>
        <source>Print Range:</source>
        <translation>印刷範囲：</translation>
    </message>
    <message>
        <source>Guide Table</source>
        <translation>ガイドテーブル</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>開始レコード</translation>
    </message>
    <message>
        <source>End Record</source>
        <translation>終了レコード</translation>
    </message>
    <message>
        <source>Number of
Copies:</source>
        <translation>印刷
部数：</translation>
    </message>
    <message>
        <source>Front printed layer</source>
        <translation>表面の印刷レイヤー</translation>
    </message>
    <message>
        <source>Back printed layer</source>
        <translation>裏面の印刷レイヤー</translation>
    </message>
    <message>
        <source>Print black elements</source>
        <translation>黒の要素を印刷</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Card Writing</source>
        <translation>カード書き込み</translation>
    </message>
    <message>
        <source>Write only current datatable start record </source>
        <translation>現在のデータテーブルの開始レコードのみ書き込み </translation>
    </message>
    <message>
        <source>Write Range:</source>
        <translation>書き込み範囲：</translation>
    </message>
    <message>
        <source>Printing Range:</source>
        <translation>印刷範囲：</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Note: the tracks are written to the card, then it is printed.</source>
        <translation>注意: トラックをカードに書き込んだ後、カードを印刷します。</translation>
    </message>
    <message>
        <source>Note: each card&apos;s tracks are written, then the card is printed.</source>
        <translation>注意: 各カードのトラックを書き込んだ後、カードを印刷します。</translation>
    </message>
    <message>
        <source>Note: each card&apos;s tracks are written, then the card is ejected; nothing is printed.</source>
        <translation>注意: 各カードのトラックを書き込んだ後、カードを排出します。印刷はしません。</translation>
    </message>
</context>
<context>
    <name>PrintLogDialog</name>
    <message>
        <source>Print record</source>
        <translation>印刷記録</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>PrintThreadObject</name>
    <message>
        <source>No UHF reader is set up for this printer.</source>
        <translation>このプリンターには UHF リーダーが設定されていません。</translation>
    </message>
    <message>
        <source>The UHF reader of this printer is of an unknown kind.</source>
        <translation>このプリンターの UHF リーダーは不明な種類です。</translation>
    </message>
    <message>
        <source>Unknown print mode %1.</source>
        <translation>不明な印刷モード %1。</translation>
    </message>
    <message>
        <source>No card is being printed.</source>
        <translation>印刷中のカードはありません。</translation>
    </message>
    <message>
        <source>The printer refused the print job: %1</source>
        <translation>プリンターが印刷ジョブを拒否しました：%1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>painter start failure</source>
        <translation>描画の開始に失敗しました</translation>
    </message>
    <message>
        <source>The print queue of %1 cannot be read.</source>
        <translation>%1 の印刷キューを読み取れません。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>第</source>
        <translation>第</translation>
    </message>
    <message>
        <source>张</source>
        <translation>枚目</translation>
    </message>
    <message>
        <source>The UHF reader of the printer &quot;%1&quot; does not answer.</source>
        <translation>プリンター「%1」の UHF リーダーが応答しません。</translation>
    </message>
    <message>
        <source>The UHF reader of the printer &quot;%1&quot; does not answer: %2</source>
        <translation>プリンター「%1」の UHF リーダーが応答しません: %2</translation>
    </message>
    <message>
        <source>Not written.</source>
        <translation>書き込まれていません。</translation>
    </message>
</context>
<context>
    <name>PrintWidget_Print</name>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Num. cards</source>
        <translation>カード枚数</translation>
    </message>
    <message>
        <source>Num. copies</source>
        <translation>部数</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>プリンター：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>詳細オプション</translation>
    </message>
    <message>
        <source>Clear Driver Options</source>
        <translation>ドライバーオプションを消去</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>印刷範囲</translation>
    </message>
    <message>
        <source>Data Sheet</source>
        <translation>データシート</translation>
    </message>
    <message>
        <source>Current records</source>
        <translation>現在のレコード</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>開始レコード</translation>
    </message>
    <message>
        <source>End Record</source>
        <translation>終了レコード</translation>
    </message>
    <message>
        <source>Front printed layer</source>
        <translation>表面の印刷レイヤー</translation>
    </message>
    <message>
        <source>Back printed layer</source>
        <translation>裏面の印刷レイヤー</translation>
    </message>
    <message>
        <source>Print black elements</source>
        <translation>黒の要素を印刷</translation>
    </message>
</context>
<context>
    <name>PrinterProcess</name>
    <message>
        <source>Tips</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>No printer is available.</source>
        <translation>使用できるプリンターがありません。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Printer error!</source>
        <translation>プリンターエラー！</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>These barcodes cannot be encoded:
%1
Print anyway?</source>
        <translation>次のバーコードはエンコードできません：
%1
それでも印刷しますか？</translation>
    </message>
    <message>
        <source>Record %1: %2</source>
        <translation>レコード %1: %2</translation>
    </message>
    <message>
        <source>Records not listed: %1</source>
        <translation>一覧にないレコード: %1</translation>
    </message>
    <message>
        <source>This card holds a UHF RFID object and magnetic tracks: one print cannot write both. Nothing was written or printed.</source>
        <translation>このカードにはUHF RFIDオブジェクトと磁気トラックがあります。1回の印刷で両方は書き込めません。何も書き込み・印刷していません。</translation>
    </message>
    <message>
        <source>This card holds a UHF RFID object: a print that captures contactless UIDs cannot also write its tag. Nothing was read or printed.</source>
        <translation>このカードにはUHF RFIDオブジェクトがあります。非接触UIDを取得する印刷ではそのタグを書き込めません。何も読み取り・印刷していません。</translation>
    </message>
</context>
<context>
    <name>PrinterSDKThread</name>
    <message>
        <source>read error:</source>
        <translation>読み取りエラー：</translation>
    </message>
</context>
<context>
    <name>PropertyBar_Print</name>
    <message>
        <source>Front</source>
        <translation>表面</translation>
    </message>
    <message>
        <source>back</source>
        <translation>裏面</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>DataBase open fail.</source>
        <translation>データベースを開けませんでした。</translation>
    </message>
    <message>
        <source>DataBase record is empty.</source>
        <translation>データベースのレコードが空です。</translation>
    </message>
    <message>
        <source>Primatykey record formal error.</source>
        <translation>主キーのレコード形式が正しくありません。</translation>
    </message>
    <message>
        <source>Database query fail.</source>
        <translation>データベースの照会に失敗しました。</translation>
    </message>
    <message>
        <source>Plaquette</source>
        <translation>Plaquette</translation>
    </message>
    <message>
        <source>The operation could not be completed. 
Because the %1 card is opening.</source>
        <translation>操作を完了できません。
カード %1 が開いているためです。</translation>
    </message>
    <message>
        <source>Failed to connect!</source>
        <translation>接続に失敗しました！</translation>
    </message>
    <message>
        <source>Close Current Database table: %1</source>
        <translation>現在のデータベーステーブルを閉じる：%1</translation>
    </message>
    <message>
        <source>Database file:%1 does not exist!</source>
        <translation>データベースファイル：%1 は存在しません！</translation>
    </message>
    <message>
        <source>The help could not be opened:</source>
        <translation>ヘルプを開けませんでした：</translation>
    </message>
    <message>
        <source>the local database refused the table</source>
        <translation>ローカルデータベースがテーブルを受け付けませんでした</translation>
    </message>
    <message>
        <source>line %1: a quoted cell does not end on its line</source>
        <translation>%1 行目: 引用符で囲まれたセルがその行で終わっていません</translation>
    </message>
    <message>
        <source>the first line must name the columns and the second give their kinds</source>
        <translation>1 行目に列名、2 行目に列の種類が必要です</translation>
    </message>
    <message>
        <source>line 2 gives a different number of kinds (%1) than the first line has columns (%2)</source>
        <translation>2 行目の種類の数 (%1) が 1 行目の列数 (%2) と一致しません</translation>
    </message>
    <message>
        <source>a column is named &quot;%1&quot;, a name the program keeps for its own key</source>
        <translation>列名「%1」はプログラムが自身のキーに使う名前です</translation>
    </message>
    <message>
        <source>the column name &quot;%1&quot; appears twice</source>
        <translation>列名「%1」が重複しています</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a column name the program accepts</source>
        <translation>「%1」はプログラムで使用できる列名ではありません</translation>
    </message>
    <message>
        <source>line 2: the kind &quot;%1&quot; is neither text nor picture</source>
        <translation>2 行目: 種類「%1」は text でも picture でもありません</translation>
    </message>
    <message>
        <source>line %1 has a different number of cells (%2) than the first line has columns (%3)</source>
        <translation>%1 行目のセル数 (%2) が 1 行目の列数 (%3) と一致しません</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ファイルではありません</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>ファイルが %1 MB を超えています</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>ファイルを読み込めません (%1)</translation>
    </message>
</context>
<context>
    <name>QtDBTabelModel</name>
    <message>
        <source>Unable to find table </source>
        <translation>テーブルが見つかりません： </translation>
    </message>
    <message>
        <source>No Fields to update</source>
        <translation>更新するフィールドがありません</translation>
    </message>
</context>
<context>
    <name>QuickToolbar</name>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Pin to top</source>
        <translation>先頭に固定</translation>
    </message>
    <message>
        <source>UnTopping</source>
        <translation>固定を解除</translation>
    </message>
</context>
<context>
    <name>RFIDSettings</name>
    <message>
        <source>Encoding</source>
        <translation>エンコード</translation>
    </message>
    <message>
        <source>MIFARE</source>
        <translation>MIFARE</translation>
    </message>
    <message>
        <source>Magnetic Stripe</source>
        <translation>磁気ストライプ</translation>
    </message>
    <message>
        <source>ID Card</source>
        <translation>IDカード</translation>
    </message>
    <message>
        <source>CPU Card</source>
        <translation>CPUカード</translation>
    </message>
    <message>
        <source>MagStripe</source>
        <translation>磁気ストライプ</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>接触式</translation>
    </message>
    <message>
        <source>Contactless</source>
        <translation>非接触式</translation>
    </message>
</context>
<context>
    <name>ReaderCardDlg</name>
    <message>
        <source>Printer:</source>
        <translation>プリンター：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Move to encoder Success</source>
        <translation>エンコーダーへの移動に成功しました</translation>
    </message>
    <message>
        <source>Out Card Success</source>
        <translation>カードの排出に成功しました</translation>
    </message>
</context>
<context>
    <name>RecordFailure</name>
    <message>
        <source>The database &quot;%1&quot; has no table &quot;%2&quot;.</source>
        <translation>データベース「%1」にテーブル「%2」がありません。</translation>
    </message>
    <message>
        <source>The table &quot;%1&quot; of the database &quot;%2&quot; has no column &quot;%3&quot;.</source>
        <translation>データベース「%2」のテーブル「%1」に列「%3」がありません。</translation>
    </message>
    <message>
        <source>Table not found!</source>
        <translation>テーブルが見つかりません！</translation>
    </message>
    <message>
        <source>Column not found!</source>
        <translation>列が見つかりません！</translation>
    </message>
</context>
<context>
    <name>ReportHeaderView</name>
    <message>
        <source>Save modified data before sort column?</source>
        <translation>列を並べ替える前に変更データを保存しますか？</translation>
    </message>
    <message>
        <source>If you do not save, you cannot sort !</source>
        <translation>保存しないと並べ替えできません！</translation>
    </message>
</context>
<context>
    <name>ReportSearchDialog</name>
    <message>
        <source>Search or Replace</source>
        <translation>検索または置換</translation>
    </message>
    <message>
        <source>Search Content:</source>
        <translation>検索内容：</translation>
    </message>
    <message>
        <source>Precise Search</source>
        <translation>完全一致で検索</translation>
    </message>
    <message>
        <source>Replace Content</source>
        <translation>置換内容</translation>
    </message>
    <message>
        <source>Replace all the Columns</source>
        <translation>すべての列を置換</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置換</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>すべて置換</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ReportSpace</name>
    <message>
        <source>total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>item</source>
        <translation>件</translation>
    </message>
    <message>
        <source>20 items/page</source>
        <translation>20 件/ページ</translation>
    </message>
    <message>
        <source>50 items/page</source>
        <translation>50 件/ページ</translation>
    </message>
    <message>
        <source>100 items/page</source>
        <translation>100 件/ページ</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>移動</translation>
    </message>
</context>
<context>
    <name>ReportTableView</name>
    <message>
        <source>All Supported Formats(*.bmp *.png *.jpg *.svg)</source>
        <translation>サポートされているすべての形式(*.bmp *.png *.jpg *.svg)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>挿入</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Updata</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Generate card</source>
        <translation>カードを生成</translation>
    </message>
</context>
<context>
    <name>ResolutionSelectDialog</name>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>画面</translation>
    </message>
    <message>
        <source>Define</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source> dpi</source>
        <translation> dpi</translation>
    </message>
    <message>
        <source>Range: 72~1200 dpi</source>
        <translation>範囲：72～1200 dpi</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>RotationPart</name>
    <message>
        <source>Rotation</source>
        <translation>回転</translation>
    </message>
</context>
<context>
    <name>SINCardReaderInternal</name>
    <message>
        <source>Build recource manager fail.</source>
        <translation>リソースマネージャーの作成に失敗しました。</translation>
    </message>
    <message>
        <source>Cardreader not Exist.</source>
        <translation>カードリーダーがありません。</translation>
    </message>
    <message>
        <source>Cardreader disconnect fail.</source>
        <translation>カードリーダーの切断に失敗しました。</translation>
    </message>
    <message>
        <source>Release resource Manager fail.</source>
        <translation>リソースマネージャーの解放に失敗しました。</translation>
    </message>
    <message>
        <source>Cardreader connect fail.</source>
        <translation>カードリーダーの接続に失敗しました。</translation>
    </message>
    <message>
        <source>Read card fail.</source>
        <translation>カードの読み取りに失敗しました。</translation>
    </message>
    <message>
        <source>Data transmit fail.</source>
        <translation>データの送信に失敗しました。</translation>
    </message>
    <message>
        <source>Data begin Transaction fail.</source>
        <translation>データトランザクションの開始に失敗しました。</translation>
    </message>
    <message>
        <source>Data end Transaction fail.</source>
        <translation>データトランザクションの終了に失敗しました。</translation>
    </message>
    <message>
        <source>Unknow Error.</source>
        <translation>不明なエラー。</translation>
    </message>
    <message>
        <source>CardReaderLibraryInit fail!</source>
        <translation>カードリーダーライブラリの初期化に失敗しました！</translation>
    </message>
</context>
<context>
    <name>SalviaWidget</name>
    <message>
        <source>Health card read</source>
        <translation>健康保険証の読み取り</translation>
    </message>
    <message>
        <source>usb port:</source>
        <translation>USBポート：</translation>
    </message>
    <message>
        <source>Start read</source>
        <translation>読み取り開始</translation>
    </message>
    <message>
        <source>Stop read</source>
        <translation>読み取り停止</translation>
    </message>
</context>
<context>
    <name>SearchCardResultTopTip</name>
    <message>
        <source>Search Result</source>
        <translation>検索結果</translation>
    </message>
    <message>
        <source>Not Found!</source>
        <translation>見つかりません！</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>裏面</translation>
    </message>
</context>
<context>
    <name>Section2DComponent</name>
    <message>
        <source>2D component</source>
        <translation>2次元コード部品</translation>
    </message>
    <message>
        <source>type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>data</source>
        <translation>データ</translation>
    </message>
</context>
<context>
    <name>SectionAztecCode</name>
    <message>
        <source>Auto resize</source>
        <translation>自動サイズ調整</translation>
    </message>
    <message>
        <source>Adjust size to</source>
        <translation>サイズを調整</translation>
    </message>
    <message>
        <source>Min Error Correction</source>
        <translation>最小誤り訂正</translation>
    </message>
</context>
<context>
    <name>SectionDataMatrix</name>
    <message>
        <source>Adjust Size</source>
        <translation>サイズ調整</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Suppress rectangular symbols</source>
        <translation>長方形シンボルを使用しない</translation>
    </message>
</context>
<context>
    <name>SectionDatabarExpandedStacked</name>
    <message>
        <source>Num. of columns</source>
        <translation>列数</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
</context>
<context>
    <name>SectionEncoding</name>
    <message>
        <source>Encoding</source>
        <translation>エンコード</translation>
    </message>
</context>
<context>
    <name>SectionMicroPDF417</name>
    <message>
        <source>Row height</source>
        <translation>行の高さ</translation>
    </message>
    <message>
        <source>Num. of data column</source>
        <translation>データ列数</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
</context>
<context>
    <name>SectionMicroQR</name>
    <message>
        <source>Auto resize</source>
        <translation>自動サイズ調整</translation>
    </message>
    <message>
        <source>Adjust size</source>
        <translation>サイズ調整</translation>
    </message>
    <message>
        <source>Add error correction</source>
        <translation>誤り訂正を追加</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Quartile</source>
        <translation>25%</translation>
    </message>
</context>
<context>
    <name>SectionMsiPlessey</name>
    <message>
        <source>Check digit</source>
        <translation>チェックディジット</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Mod 11</source>
        <translation>モジュラス 11</translation>
    </message>
</context>
<context>
    <name>SectionPDF417</name>
    <message>
        <source>Row height</source>
        <translation>行の高さ</translation>
    </message>
    <message>
        <source>Num. of data column</source>
        <translation>データ列数</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Error Correction Capacity</source>
        <translation>誤り訂正能力</translation>
    </message>
</context>
<context>
    <name>SectionQR</name>
    <message>
        <source>Auto resizing</source>
        <translation>自動サイズ調整</translation>
    </message>
    <message>
        <source>Adjust size</source>
        <translation>サイズ調整</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>誤り訂正</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Quartile</source>
        <translation>25%</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
</context>
<context>
    <name>SectionReadableText</name>
    <message>
        <source>Readable text</source>
        <translation>可読テキスト</translation>
    </message>
    <message>
        <source>font family</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>font size(pt)</source>
        <translation>フォントサイズ(pt)</translation>
    </message>
</context>
<context>
    <name>SectionUPC</name>
    <message>
        <source>Guard bar size</source>
        <translation>ガードバーのサイズ</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Language Setting</source>
        <translation>言語の設定</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update to lastest version.</source>
        <translation>最新バージョンに更新します。</translation>
    </message>
</context>
<context>
    <name>SignatureDlg</name>
    <message>
        <source>Signature Capture</source>
        <translation>署名の取り込み</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Pen Pressure</source>
        <translation>筆圧</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SqlConnectDialog</name>
    <message>
        <source>Database Connection Wizard...</source>
        <translation>データベース接続ウィザード...</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; 戻る</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>次へ &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Database Driver</source>
        <translation>データベースドライバー</translation>
    </message>
    <message>
        <source>Please select the database driver that identifies your database connection.</source>
        <translation>データベース接続を識別するデータベースドライバーを選択してください。</translation>
    </message>
    <message>
        <source>Datasource</source>
        <translation>データソース</translation>
    </message>
    <message>
        <source>Please set the database driver options that you wish to connect.</source>
        <translation>接続するデータベースドライバーのオプションを設定してください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Data Source Name is empty </source>
        <translation>データソース名が空です </translation>
    </message>
    <message>
        <source>Server or Database is empty</source>
        <translation>サーバーまたはデータベースが空です</translation>
    </message>
    <message>
        <source>Sqlite3 file empty</source>
        <translation>Sqlite3 ファイルが空です</translation>
    </message>
    <message>
        <source>Sqlite3 file is not exist</source>
        <translation>Sqlite3 ファイルが存在しません</translation>
    </message>
    <message>
        <source>Microsoft Access file empty</source>
        <translation>Microsoft Access ファイルが空です</translation>
    </message>
    <message>
        <source>Microsoft Access file is not exist</source>
        <translation>Microsoft Access ファイルが存在しません</translation>
    </message>
    <message>
        <source>Microsoft Excel file empty</source>
        <translation>Microsoft Excel ファイルが空です</translation>
    </message>
    <message>
        <source>Microsoft Excel file is not exist</source>
        <translation>Microsoft Excel ファイルが存在しません</translation>
    </message>
</context>
<context>
    <name>SqlGetInfoFromUID</name>
    <message>
        <source>Tips</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Cannot Open Database File
Please Close Database File and Retry.</source>
        <translation>データベースファイルを開けません
データベースファイルを閉じてから再試行してください。</translation>
    </message>
</context>
<context>
    <name>SqlOLEDB</name>
    <message>
        <source>Ole db exception fault</source>
        <translation>OLE DB 例外エラー</translation>
    </message>
    <message>
        <source>Please try the following.
.Disconnect other connections to the database file and close.
.Ensure database file attributes are not read-only.
.Save the extension of the Excel file,&apos;xlsx&apos; as &apos;xls&apos; format.
.Ensure that the database driver is installed correctly.</source>
        <translation>次の操作をお試しください。
.データベースファイルへの他の接続を切断して閉じます。
.データベースファイルが読み取り専用でないことを確認します。
.Excelファイルの拡張子&apos;xlsx&apos;を&apos;xls&apos;形式で保存します。
.データベースドライバーが正しくインストールされていることを確認します。</translation>
    </message>
    <message>
        <source>Please try the following.
.Disconnect other connections to the database file and close.
.Ensure database file attributes are not read-only.</source>
        <translation>次の操作をお試しください。
.データベースファイルへの他の接続を切断して閉じます。
.データベースファイルが読み取り専用でないことを確認します。</translation>
    </message>
    <message>
        <source>DataBase open fail.</source>
        <translation>データベースを開けませんでした。</translation>
    </message>
    <message>
        <source>PrimaryKey record format error.</source>
        <translation>主キーのレコード形式が正しくありません。</translation>
    </message>
</context>
<context>
    <name>SqlSettingMySQL</name>
    <message>
        <source>Connect infomation:</source>
        <translation>接続情報：</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>サーバー：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート：</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>データベース：</translation>
    </message>
    <message>
        <source>Database Login infomation(Leave blank if empty):</source>
        <translation>データベースのログイン情報(ない場合は空欄)：</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>ユーザー名：</translation>
    </message>
    <message>
        <source>User password:</source>
        <translation>パスワード：</translation>
    </message>
</context>
<context>
    <name>SqlSettingODBC</name>
    <message>
        <source>User DSN</source>
        <translation>ユーザー DSN</translation>
    </message>
    <message>
        <source>System DSN</source>
        <translation>システム DSN</translation>
    </message>
    <message>
        <source>File DSN</source>
        <translation>ファイル DSN</translation>
    </message>
    <message>
        <source>Data Source:</source>
        <translation>データソース：</translation>
    </message>
    <message>
        <source>ODBC Datasource Administrator</source>
        <translation>ODBC データソースアドミニストレーター</translation>
    </message>
    <message>
        <source>Login infomation(Leave blank if empty)</source>
        <translation>ログイン情報(ない場合は空欄)</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>ユーザー名：</translation>
    </message>
    <message>
        <source>User Password:</source>
        <translation>パスワード：</translation>
    </message>
    <message>
        <source>Open DSN file</source>
        <translation>DSN ファイルを開く</translation>
    </message>
    <message>
        <source>DSN File (*.DSN)</source>
        <translation>DSN ファイル (*.DSN)</translation>
    </message>
</context>
<context>
    <name>SqlSettingOLEDBACCESS</name>
    <message>
        <source>Select or enter the database file:</source>
        <translation>データベースファイルを選択または入力：</translation>
    </message>
    <message>
        <source>Access file:</source>
        <translation>Access ファイル：</translation>
    </message>
    <message>
        <source>Enter the login information if necessary:</source>
        <translation>必要に応じてログイン情報を入力してください：</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>ユーザー名：</translation>
    </message>
    <message>
        <source>User password:</source>
        <translation>パスワード：</translation>
    </message>
    <message>
        <source>Select Microsoft Access file</source>
        <translation>Microsoft Access ファイルを選択</translation>
    </message>
</context>
<context>
    <name>SqlSettingOLEDBSQLSERVER</name>
    <message>
        <source>Enter the database connect information:</source>
        <translation>データベースの接続情報を入力：</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>サーバー：</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>データベース：</translation>
    </message>
    <message>
        <source>Enter the login information:</source>
        <translation>ログイン情報を入力：</translation>
    </message>
    <message>
        <source>Windows Authentication</source>
        <translation>Windows 認証</translation>
    </message>
    <message>
        <source>SQL Server Authentication</source>
        <translation>SQL Server 認証</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>ユーザー名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード：</translation>
    </message>
</context>
<context>
    <name>SqlSettingSqlite</name>
    <message>
        <source>Database file:</source>
        <translation>データベースファイル：</translation>
    </message>
    <message>
        <source>Select Microsoft Excel file</source>
        <translation>Microsoft Excel ファイルを選択</translation>
    </message>
    <message>
        <source>Select Sqlite3 file</source>
        <translation>Sqlite3 ファイルを選択</translation>
    </message>
</context>
<context>
    <name>SqlTypeWidget</name>
    <message>
        <source>If you use OLE-DB can not connect ACCESS, EXCEL,</source>
        <translation>OLE-DB で ACCESS、EXCEL に接続できない場合は、</translation>
    </message>
    <message>
        <source>please download and install AccessDatabaseEngine.exe</source>
        <translation>AccessDatabaseEngine.exe をダウンロードしてインストールしてください</translation>
    </message>
    <message>
        <source>(Microsoft Access Database Engine 2010 Redistributable),</source>
        <translation>(Microsoft Access Database Engine 2010 Redistributable)、</translation>
    </message>
    <message>
        <source>Or use ODBC connection.</source>
        <translation>または ODBC 接続を使用してください。</translation>
    </message>
</context>
<context>
    <name>SwitcherBar</name>
    <message>
        <source>Attribute</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Card Format</source>
        <translation>カードの書式</translation>
    </message>
</context>
<context>
    <name>TabPageCardDesign</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>テンプレートを保存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>別名保存</translation>
    </message>
    <message>
        <source>Save As Template</source>
        <translation>テンプレートに名前を付けて保存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Print Template</source>
        <translation>テンプレートを印刷</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>新規テンプレート</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>テンプレートを開く</translation>
    </message>
    <message>
        <source>Selector</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>1D Code</source>
        <translation>1次元コード</translation>
    </message>
    <message>
        <source>Barcode 1D</source>
        <translation>1次元バーコード</translation>
    </message>
    <message>
        <source>2D Code</source>
        <translation>2次元コード</translation>
    </message>
    <message>
        <source>Barcode 2D</source>
        <translation>2次元バーコード</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>DB Image</source>
        <translation>DB画像</translation>
    </message>
    <message>
        <source>Database Image</source>
        <translation>データベース画像</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Camera Capture</source>
        <translation>カメラ撮影</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>カウンター</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>署名</translation>
    </message>
    <message>
        <source>Signature Capture</source>
        <translation>署名の取り込み</translation>
    </message>
    <message>
        <source>Fp</source>
        <translation>指紋</translation>
    </message>
    <message>
        <source>Fingerprint Capture</source>
        <translation>指紋の取り込み</translation>
    </message>
    <message>
        <source>UHF RFID</source>
        <translation>UHF RFID</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>エンコード</translation>
    </message>
    <message>
        <source>Encoding Settings</source>
        <translation>エンコード設定</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>自動ズーム</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
</context>
<context>
    <name>TabPageCardManagementHead</name>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Paste the card on the clipboard into the folder</source>
        <translation>クリップボードのカードをフォルダーに貼り付け</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>フォルダーの作成</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>フォルダーの削除</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>フォルダー名の変更</translation>
    </message>
    <message>
        <source>Export folder</source>
        <translation>フォルダーのエクスポート</translation>
    </message>
    <message>
        <source>Create Template</source>
        <translation>テンプレートの作成</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>テンプレートを開く</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>テンプレートの削除</translation>
    </message>
    <message>
        <source>Rename Template </source>
        <translation>テンプレート名の変更 </translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation>テンプレート名の変更</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
</context>
<context>
    <name>TabPageClientsInfoEdit</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save changes to database</source>
        <translation>変更をデータベースに保存</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Refresh Local Database</source>
        <translation>ローカルデータベースを更新</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>テーブル</translation>
    </message>
    <message>
        <source>More info table options</source>
        <translation>情報テーブルのその他のオプション</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Lock Table</source>
        <translation>テーブルをロック</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>More column options</source>
        <translation>列のその他のオプション</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>More row options</source>
        <translation>行のその他のオプション</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Find and replace</source>
        <translation>検索と置換</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Export Info</source>
        <translation>情報のエクスポート</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Import Info</source>
        <translation>情報のインポート</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Connect Database</source>
        <translation>データベースに接続</translation>
    </message>
    <message>
        <source>Refresh External Database</source>
        <translation>外部データベースを更新</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>ロック解除</translation>
    </message>
    <message>
        <source>UnLock Table</source>
        <translation>テーブルのロック解除</translation>
    </message>
</context>
<context>
    <name>TabPageSystemSettings</name>
    <message>
        <source>System setting</source>
        <translation>システム設定</translation>
    </message>
    <message>
        <source>Here you can do some user preferences on the system</source>
        <translation>ここでシステムのユーザー設定を行えます</translation>
    </message>
</context>
<context>
    <name>TempFolderWidget</name>
    <message>
        <source>Folders:</source>
        <translation>フォルダー：</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新しいフォルダー</translation>
    </message>
</context>
<context>
    <name>TextCounterPart</name>
    <message>
        <source>Value should not be larger than Max value.</source>
        <translation>値は最大値より大きくできません。</translation>
    </message>
    <message>
        <source>Value should not be smaller than Min value.</source>
        <translation>値は最小値より小さくできません。</translation>
    </message>
    <message>
        <source>Min value should not be larger than Max value.</source>
        <translation>最小値は最大値より大きくできません。</translation>
    </message>
    <message>
        <source>Max value should not be smaller than Min value.</source>
        <translation>最大値は最小値より小さくできません。</translation>
    </message>
</context>
<context>
    <name>TextPopupWidget</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Please Enter Text</source>
        <translation>テキストを入力してください</translation>
    </message>
    <message>
        <source>Please Enter Barcode Data</source>
        <translation>バーコードのデータを入力してください</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Print Save</source>
        <translation>印刷の保存</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>新規カード</translation>
    </message>
    <message>
        <source>Design Save</source>
        <translation>デザインの保存</translation>
    </message>
    <message>
        <source>Save Design Card</source>
        <translation>デザインしたカードを保存</translation>
    </message>
    <message>
        <source>New Table</source>
        <translation>新規テーブル</translation>
    </message>
    <message>
        <source>Save Database</source>
        <translation>データベースを保存</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>テーブルを保存</translation>
    </message>
    <message>
        <source>Refresh Database</source>
        <translation>データベースを更新</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Switch Language</source>
        <translation>言語の切り替え</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>会社情報</translation>
    </message>
    <message>
        <source>Help Document</source>
        <translation>ヘルプ文書</translation>
    </message>
    <message>
        <source>Custom Quick Toolbar</source>
        <translation>クイックツールバーのカスタマイズ</translation>
    </message>
    <message>
        <source>Customize toolbar</source>
        <translation>ツールバーのカスタマイズ</translation>
    </message>
</context>
<context>
    <name>ToolBarMenu</name>
    <message>
        <source>Create Table</source>
        <translation>テーブルの作成</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>テーブルのコピー</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>テーブルの削除</translation>
    </message>
    <message>
        <source>Rename Table</source>
        <translation>テーブル名の変更</translation>
    </message>
    <message>
        <source>Create Row</source>
        <translation>行の作成</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>行の削除</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>行のコピー</translation>
    </message>
    <message>
        <source>Paste Row</source>
        <translation>行の貼り付け</translation>
    </message>
    <message>
        <source>Create Column</source>
        <translation>列の作成</translation>
    </message>
    <message>
        <source>Modify Column</source>
        <translation>列の変更</translation>
    </message>
    <message>
        <source>Delete Column</source>
        <translation>列の削除</translation>
    </message>
</context>
<context>
    <name>TopLeftCheckBoxMask</name>
    <message>
        <source>Press the Alt key to cancel multiple selections</source>
        <translation>Alt キーを押すと複数選択を解除します</translation>
    </message>
</context>
<context>
    <name>TopazSignatureDlg</name>
    <message>
        <source>Signature Capture</source>
        <translation>署名の取り込み</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>pen width:</source>
        <translation>ペンの幅：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>フォント</translation>
    </message>
    <message>
        <source>color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>char. spacing(%)</source>
        <translation>文字間隔(%)</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Font Fmly</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>font size(pt)</source>
        <translation>フォントサイズ(pt)</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>絶対値</translation>
    </message>
    <message>
        <source>word spacing(mm)</source>
        <translation>単語間隔(mm)</translation>
    </message>
    <message>
        <source>stretch</source>
        <translation>伸縮</translation>
    </message>
    <message>
        <source>Single Line</source>
        <translation>単一行</translation>
    </message>
    <message>
        <source>Keep Aspect</source>
        <translation>縦横比を保持</translation>
    </message>
    <message>
        <source>Multi-line</source>
        <translation>複数行</translation>
    </message>
    <message>
        <source>Word wrap</source>
        <translation>折り返し</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>書式</translation>
    </message>
    <message>
        <source>Cap.</source>
        <translation>大文字小文字</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>大文字</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <translation>小文字</translation>
    </message>
    <message>
        <source>SmallCaps</source>
        <translation>小型英大文字</translation>
    </message>
    <message>
        <source>Capitalize Word</source>
        <translation>単語の先頭を大文字</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Original output</source>
        <translation>そのまま出力</translation>
    </message>
    <message>
        <source>Pinyin output</source>
        <translation>ピンイン出力</translation>
    </message>
    <message>
        <source>char. spacing(mm)</source>
        <translation>文字間隔(mm)</translation>
    </message>
</context>
<context>
    <name>UHFDirectWorker</name>
    <message>
        <source>Printer is busy.</source>
        <translation>プリンターはビジー状態です。</translation>
    </message>
    <message>
        <source>No available tag.</source>
        <translation>使用できるタグがありません。</translation>
    </message>
    <message>
        <source>read EPC error. the error code is: 0x</source>
        <translation>EPCの読み取りエラー。エラーコード：0x</translation>
    </message>
    <message>
        <source>read User data error. the error code is: 0x</source>
        <translation>ユーザーデータの読み取りエラー。エラーコード：0x</translation>
    </message>
    <message>
        <source>write EPC error. the error code is: 0x</source>
        <translation>EPCの書き込みエラー。エラーコード：0x</translation>
    </message>
    <message>
        <source>write USER data error. the error code is: 0x</source>
        <translation>ユーザーデータの書き込みエラー。エラーコード：0x</translation>
    </message>
    <message>
        <source>read TID data error. the error code is: 0x</source>
        <translation>TIDデータの読み取りエラー。エラーコード：0x</translation>
    </message>
    <message>
        <source>read Kill-password error. the error code is: 0x</source>
        <translation>キルパスワードの読み取りエラー。エラーコード：0x</translation>
    </message>
    <message>
        <source>read Access-password error. the error code is: 0x</source>
        <translation>アクセスパスワードの読み取りエラー。エラーコード：0x</translation>
    </message>
    <message>
        <source>password length should be 4.</source>
        <translation>パスワードの長さは 4 である必要があります。</translation>
    </message>
    <message>
        <source>write Kill-password error. the error code is: 0x</source>
        <translation>キルパスワードの書き込みエラー。エラーコード：0x</translation>
    </message>
    <message>
        <source>write Access-password error. the error code is: 0x</source>
        <translation>アクセスパスワードの書き込みエラー。エラーコード：0x</translation>
    </message>
    <message>
        <source>password error.</source>
        <translation>パスワードが違います。</translation>
    </message>
    <message>
        <source>password should not be 0x00000000.</source>
        <translation>パスワードを 0x00000000 にすることはできません。</translation>
    </message>
    <message>
        <source>Kill Tag error. the error code is: 0x</source>
        <translation>タグのキルエラー。エラーコード：0x</translation>
    </message>
    <message>
        <source>Open Port Error.</source>
        <translation>ポートのオープンエラー。</translation>
    </message>
    <message>
        <source>insert card error.</source>
        <translation>カード挿入エラー。</translation>
    </message>
    <message>
        <source>eject card error.</source>
        <translation>カード排出エラー。</translation>
    </message>
    <message>
        <source>get read power error.</source>
        <translation>読み取り出力の取得エラー。</translation>
    </message>
    <message>
        <source>get write power error.</source>
        <translation>書き込み出力の取得エラー。</translation>
    </message>
    <message>
        <source>get region error.</source>
        <translation>地域の取得エラー。</translation>
    </message>
    <message>
        <source>set read power error.</source>
        <translation>読み取り出力の設定エラー。</translation>
    </message>
    <message>
        <source>set write power error.</source>
        <translation>書き込み出力の設定エラー。</translation>
    </message>
    <message>
        <source>set region error.</source>
        <translation>地域の設定エラー。</translation>
    </message>
    <message>
        <source>The printer does not answer.</source>
        <translation>プリンターが応答しません。</translation>
    </message>
</context>
<context>
    <name>UHFEraseWorker</name>
    <message>
        <source>Printer is busy.</source>
        <translation>プリンターはビジー状態です。</translation>
    </message>
    <message>
        <source>No available tag.</source>
        <translation>使用できるタグがありません。</translation>
    </message>
    <message>
        <source>read EPC error. the error code is: 0x</source>
        <translation>EPCの読み取りエラー。エラーコード：0x</translation>
    </message>
    <message>
        <source>read User data error. the error code is: 0x</source>
        <translation>ユーザーデータの読み取りエラー。エラーコード：0x</translation>
    </message>
    <message>
        <source>write EPC error. the error code is: 0x</source>
        <translation>EPCの書き込みエラー。エラーコード：0x</translation>
    </message>
    <message>
        <source>write USER data error. the error code is: 0x</source>
        <translation>ユーザーデータの書き込みエラー。エラーコード：0x</translation>
    </message>
    <message>
        <source>read TID data error. the error code is: 0x</source>
        <translation>TIDデータの読み取りエラー。エラーコード：0x</translation>
    </message>
    <message>
        <source>read Kill-password error. the error code is: 0x</source>
        <translation>キルパスワードの読み取りエラー。エラーコード：0x</translation>
    </message>
    <message>
        <source>read Access-password error. the error code is: 0x</source>
        <translation>アクセスパスワードの読み取りエラー。エラーコード：0x</translation>
    </message>
    <message>
        <source>password length should be 4.</source>
        <translation>パスワードの長さは 4 である必要があります。</translation>
    </message>
    <message>
        <source>write Kill-password error. the error code is: 0x</source>
        <translation>キルパスワードの書き込みエラー。エラーコード：0x</translation>
    </message>
    <message>
        <source>write Access-password error. the error code is: 0x</source>
        <translation>アクセスパスワードの書き込みエラー。エラーコード：0x</translation>
    </message>
    <message>
        <source>password error.</source>
        <translation>パスワードが違います。</translation>
    </message>
    <message>
        <source>password should not be 0x00000000.</source>
        <translation>パスワードを 0x00000000 にすることはできません。</translation>
    </message>
    <message>
        <source>Kill Tag error. the error code is: 0x</source>
        <translation>タグのキルエラー。エラーコード：0x</translation>
    </message>
    <message>
        <source>Open Port Error.</source>
        <translation>ポートのオープンエラー。</translation>
    </message>
    <message>
        <source>Open HID Interface Error.</source>
        <translation>HID インターフェースのオープンエラー。</translation>
    </message>
    <message>
        <source>No Reader Device.</source>
        <translation>リーダーデバイスがありません。</translation>
    </message>
    <message>
        <source>insert card error.</source>
        <translation>カード挿入エラー。</translation>
    </message>
    <message>
        <source>eject card error.</source>
        <translation>カード排出エラー。</translation>
    </message>
    <message>
        <source>get read power error.</source>
        <translation>読み取り出力の取得エラー。</translation>
    </message>
    <message>
        <source>get write power error.</source>
        <translation>書き込み出力の取得エラー。</translation>
    </message>
    <message>
        <source>get region error.</source>
        <translation>地域の取得エラー。</translation>
    </message>
    <message>
        <source>set read power error.</source>
        <translation>読み取り出力の設定エラー。</translation>
    </message>
    <message>
        <source>set write power.</source>
        <translation>書き込み出力を設定。</translation>
    </message>
    <message>
        <source>set region error.</source>
        <translation>地域の設定エラー。</translation>
    </message>
    <message>
        <source>The printer does not answer.</source>
        <translation>プリンターが応答しません。</translation>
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
        <translation>オープン</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Lock Permanently</source>
        <translation>永久ロック</translation>
    </message>
    <message>
        <source>UnLock Permanently</source>
        <translation>永久アンロック</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Tag Content</source>
        <translation>タグの内容</translation>
    </message>
    <message>
        <source>Access control</source>
        <translation>アクセス制御</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Printer: </source>
        <translation>プリンター： </translation>
    </message>
    <message>
        <source>Device Status: </source>
        <translation>デバイスの状態： </translation>
    </message>
    <message>
        <source>Insert card to read</source>
        <translation>カードを挿入して読み取り</translation>
    </message>
    <message>
        <source>Insert card to print</source>
        <translation>カードを挿入して印刷</translation>
    </message>
    <message>
        <source>Insert card</source>
        <translation>カード挿入</translation>
    </message>
    <message>
        <source>Eject card</source>
        <translation>カード排出</translation>
    </message>
    <message>
        <source>Tag Status:</source>
        <translation>タグの状態：</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>地域：</translation>
    </message>
    <message>
        <source>Read Power: </source>
        <translation>読み取り出力： </translation>
    </message>
    <message>
        <source>Write Power: </source>
        <translation>書き込み出力： </translation>
    </message>
    <message>
        <source>Write according to the starting address:</source>
        <translation>開始アドレスから書き込み：</translation>
    </message>
    <message>
        <source>(Block size: 16 bits)</source>
        <translation>(ブロックサイズ：16 ビット)</translation>
    </message>
    <message>
        <source>read</source>
        <translation>読み取り</translation>
    </message>
    <message>
        <source>write</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>領域：</translation>
    </message>
    <message>
        <source>TID: </source>
        <translation>TID： </translation>
    </message>
    <message>
        <source>Access Pwd: </source>
        <translation>アクセスパスワード： </translation>
    </message>
    <message>
        <source>Kill Pwd: </source>
        <translation>キルパスワード： </translation>
    </message>
    <message>
        <source>Epc Block:</source>
        <translation>EPC ブロック：</translation>
    </message>
    <message>
        <source>User Block:</source>
        <translation>ユーザーブロック：</translation>
    </message>
    <message>
        <source>TID Block:</source>
        <translation>TID ブロック：</translation>
    </message>
    <message>
        <source>Access Block:</source>
        <translation>アクセスブロック：</translation>
    </message>
    <message>
        <source>Kill Block:</source>
        <translation>キルブロック：</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>Format: </source>
        <translation>書式： </translation>
    </message>
    <message>
        <source>Datetime: </source>
        <translation>日時： </translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>16進</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Value: </source>
        <translation>値： </translation>
    </message>
    <message>
        <source>Digit Num: </source>
        <translation>桁数： </translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>書式：</translation>
    </message>
    <message>
        <source>Preview: </source>
        <translation>プレビュー： </translation>
    </message>
    <message>
        <source>Table: </source>
        <translation>テーブル： </translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>列： </translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>カウンター</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>データベース</translation>
    </message>
    <message>
        <source>Print failure card</source>
        <translation>失敗したカードを印刷</translation>
    </message>
    <message>
        <source>Display log file</source>
        <translation>ログファイルを表示</translation>
    </message>
    <message>
        <source>Please create a UHF RFID object from the top toolbar first. </source>
        <translation>先に上部のツールバーから UHF RFID オブジェクトを作成してください。 </translation>
    </message>
    <message>
        <source>The printer is busy with a print job.</source>
        <translation>プリンターは印刷ジョブを処理中です。</translation>
    </message>
    <message>
        <source>Operation Success</source>
        <translation>操作に成功しました</translation>
    </message>
    <message>
        <source>Card is in position.</source>
        <translation>カードは所定の位置にあります。</translation>
    </message>
    <message>
        <source>Card container is empty.</source>
        <translation>カードケースが空です。</translation>
    </message>
    <message>
        <source>Insert card error.</source>
        <translation>カード挿入エラー。</translation>
    </message>
    <message>
        <source>There is no card.</source>
        <translation>カードがありません。</translation>
    </message>
    <message>
        <source>Eject card error.</source>
        <translation>カード排出エラー。</translation>
    </message>
    <message>
        <source>Please create a UHF object from the advanced tool first. </source>
        <translation>先に詳細ツールから UHF オブジェクトを作成してください。 </translation>
    </message>
    <message>
        <source>No Reader Device.</source>
        <translation>リーダーデバイスがありません。</translation>
    </message>
    <message>
        <source>Please select at least one area to write.</source>
        <translation>書き込む領域を 1 つ以上選択してください。</translation>
    </message>
    <message>
        <source>Need to enter an integer multiple of 16.</source>
        <translation>16 の整数倍を入力してください。</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>種類： </translation>
    </message>
    <message>
        <source>Content: </source>
        <translation>内容： </translation>
    </message>
    <message>
        <source>Please enter the Access password</source>
        <translation>アクセスパスワードを入力してください</translation>
    </message>
    <message>
        <source>A counter of more than %1 digits does not fit the memory bank.</source>
        <translation>%1 桁を超えるカウンターはメモリバンクに収まりません。</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>No available reader.</source>
        <translation>使用できるリーダーがありません。</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>hex</source>
        <translation>16進</translation>
    </message>
    <message>
        <source>text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>EPC</source>
        <translation>EPC</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Kill password</source>
        <translation>Killパスワード</translation>
    </message>
    <message>
        <source>Access password</source>
        <translation>アクセスパスワード</translation>
    </message>
    <message>
        <source>EPC hex data</source>
        <translation>EPC 16進データ</translation>
    </message>
    <message>
        <source>User hex data</source>
        <translation>ユーザー16進データ</translation>
    </message>
    <message>
        <source>The UHF object keeps its earlier data.</source>
        <translation>UHFオブジェクトは以前のデータのままです。</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1が空です。</translation>
    </message>
</context>
<context>
    <name>UltraLightDlg</name>
    <message>
        <source>Page:</source>
        <translation>ページ：</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>データ：</translation>
    </message>
    <message>
        <source>Move To Encoder</source>
        <translation>エンコーダーへ移動</translation>
    </message>
    <message>
        <source>Eject Card</source>
        <translation>カード排出</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>読み取り</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Invalid Page Number.</source>
        <translation>ページ番号が無効です。</translation>
    </message>
    <message>
        <source>No Available Card.</source>
        <translation>使用できるカードがありません。</translation>
    </message>
    <message>
        <source>Read Page Error!</source>
        <translation>ページの読み取りエラー！</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Page %1 holds lock or one-time bits: bits set there can never be cleared. Write it?</source>
        <translation>ページ %1 にはロックビットまたはワンタイムビットがあります。一度セットしたビットは二度とクリアできません。書き込みますか？</translation>
    </message>
    <message>
        <source>Write Page Error!</source>
        <translation>ページの書き込みエラー！</translation>
    </message>
    <message>
        <source>Data: byte %1 holds one digit; type both digits of it, or leave it empty.</source>
        <translation>データ：バイト %1 の桁が 1 つだけです。2 桁とも入力するか、空のままにしてください。</translation>
    </message>
    <message>
        <source>Data: byte %1 is empty while a later byte is typed; fill it, or empty the bytes after it.</source>
        <translation>データ：バイト %1 が空ですが、その後のバイトが入力されています。入力するか、その後のバイトを空にしてください。</translation>
    </message>
    <message>
        <source>Data is empty: type the bytes of the page.</source>
        <translation>データが空です。ページのバイトを入力してください。</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>New Version Found</source>
        <translation>新しいバージョンが見つかりました</translation>
    </message>
    <message>
        <source>Version Info:</source>
        <translation>バージョン情報：</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Do not remind at next time.</source>
        <translation>次回から通知しない。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Checking ...</source>
        <translation>確認中 ...</translation>
    </message>
    <message>
        <source>PL is up to date.</source>
        <translation>PL は最新です。</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>操作はキャンセルされました</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>接続がタイムアウトしました</translation>
    </message>
    <message>
        <source>Update Package is broken.</source>
        <translation>更新パッケージが壊れています。</translation>
    </message>
    <message>
        <source>Please check network connection.</source>
        <translation>ネットワーク接続を確認してください。</translation>
    </message>
</context>
<context>
    <name>UpdateEmpInfoDialog</name>
    <message>
        <source>Edit ID</source>
        <translation>IDの編集</translation>
    </message>
    <message>
        <source>Employee Name:</source>
        <translation>社員名：</translation>
    </message>
    <message>
        <source>Employee Department:</source>
        <translation>社員の部署：</translation>
    </message>
    <message>
        <source>Employee ID:</source>
        <translation>社員番号：</translation>
    </message>
    <message>
        <source>Camera Path:</source>
        <translation>カメラのパス：</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>開く...</translation>
    </message>
    <message>
        <source>Manage Path:</source>
        <translation>管理パス：</translation>
    </message>
    <message>
        <source>Personal Path( If not From Camera ):</source>
        <translation>個人用パス(カメラからでない場合)：</translation>
    </message>
    <message>
        <source>crop</source>
        <translation>トリミング</translation>
    </message>
    <message>
        <source>Save The Print Info to CSV file</source>
        <translation>印刷情報を CSV ファイルに保存</translation>
    </message>
    <message>
        <source>Read Card</source>
        <translation>カード読み取り</translation>
    </message>
    <message>
        <source>Get Image</source>
        <translation>画像を取得</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Set Get Directory</source>
        <translation>取得フォルダーを設定</translation>
    </message>
    <message>
        <source>Set Save Directory</source>
        <translation>保存フォルダーを設定</translation>
    </message>
    <message>
        <source>Select a Directory</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Encoder Unavailabe!</source>
        <translation>エンコーダーを使用できません！</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Employee ID not allow empty</source>
        <translation>社員番号は空にできません</translation>
    </message>
    <message>
        <source>No Available Card!</source>
        <translation>使用できるカードがありません！</translation>
    </message>
    <message>
        <source>employeeData.xls does not exist</source>
        <translation>employeeData.xls が存在しません</translation>
    </message>
    <message>
        <source>Employee Not Found</source>
        <translation>社員が見つかりません</translation>
    </message>
    <message>
        <source>Multi Employee Refer to the Same UID</source>
        <translation>複数の社員が同じ UID を参照しています</translation>
    </message>
    <message>
        <source>Empty ID</source>
        <translation>IDが空です</translation>
    </message>
    <message>
        <source>Please Select a Directory to Get Photo!</source>
        <translation>写真を取得するフォルダーを選択してください！</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot name a photo file.</source>
        <translation>&quot;%1&quot; は写真ファイルの名前にできません。</translation>
    </message>
    <message>
        <source>Please Select Photo Source Directory and Photo Storage Directory!</source>
        <translation>写真の取得元フォルダーと保存先フォルダーを選択してください！</translation>
    </message>
    <message>
        <source>No Available Photo in Camera Directory</source>
        <translation>カメラのフォルダーに使用できる写真がありません</translation>
    </message>
    <message>
        <source>Invalid Information!</source>
        <translation>情報が無効です！</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot name a photo file. The photo is not saved.</source>
        <translation>&quot;%1&quot; は写真ファイルの名前にできません。写真は保存されませんでした。</translation>
    </message>
    <message>
        <source>No Photo Storage Directory. The photo is not saved.</source>
        <translation>写真の保存先フォルダーがありません。写真は保存されませんでした。</translation>
    </message>
    <message>
        <source>Cannot save the photo to %1</source>
        <translation>写真を %1 に保存できません</translation>
    </message>
    <message>
        <source>Cannot Create a Print Record
Please Close Record File and Retry.</source>
        <translation>印刷記録を作成できません
記録ファイルを閉じてから再試行してください。</translation>
    </message>
</context>
<context>
    <name>ViewFinder</name>
    <message>
        <source>No Available Camera.</source>
        <translation>使用できるカメラがありません。</translation>
    </message>
    <message>
        <source>Camera Error: </source>
        <translation>カメラエラー： </translation>
    </message>
    <message>
        <source>Face Detect Library Missing</source>
        <translation>顔検出ライブラリがありません</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>ヒント</translation>
    </message>
</context>
<context>
    <name>WaitProgressDlg</name>
    <message>
        <source>Handling ...</source>
        <translation>処理中 ...</translation>
    </message>
</context>
<context>
    <name>WorkSpace</name>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>All Supported Formats(*.bmp *.png *.jpg *jpeg *.svg *.tif *.tiff)</source>
        <translation>サポートされているすべての形式(*.bmp *.png *.jpg *jpeg *.svg *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Please Browse Image</source>
        <translation>画像を参照してください</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>This feature only supports Topaz and Wacom devices.
Please download and install the current device SDK.</source>
        <translation>この機能は Topaz と Wacom のデバイスのみに対応しています。
現在のデバイスの SDK をダウンロードしてインストールしてください。</translation>
    </message>
    <message>
        <source>Download Topaz SDK</source>
        <translation>Topaz SDK をダウンロード</translation>
    </message>
    <message>
        <source>Download Wacom Driver</source>
        <translation>Wacom ドライバーをダウンロード</translation>
    </message>
    <message>
        <source>This feature only supports Topaz devices.
Please download and install the current device SDK.</source>
        <translation>この機能は Topaz のデバイスのみに対応しています。
現在のデバイスの SDK をダウンロードしてインストールしてください。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>No fingerprint image detected!</source>
        <translation>指紋画像が検出されませんでした！</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read as a picture.
Please choose a BMP, PNG, JPG, SVG or TIFF image.</source>
        <translation>ファイル「%1」を画像として読み込めません。
BMP、PNG、JPG、SVG、TIFF の画像を選んでください。</translation>
    </message>
</context>
</TS>
