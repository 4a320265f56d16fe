<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>许可证</translation>
    </message>
</context>
<context>
    <name>AbstractUHFWorker</name>
    <message>
        <source>the error code is: 0x</source>
        <translation>错误代码为：0x</translation>
    </message>
    <message>
        <source>kill open error.</source>
        <translation>销毁密码区打开错误。</translation>
    </message>
    <message>
        <source>kill lock error.</source>
        <translation>销毁密码区锁定错误。</translation>
    </message>
    <message>
        <source>kill lock permanently error.</source>
        <translation>销毁密码区永久锁定错误。</translation>
    </message>
    <message>
        <source>kill unlock permanently error.</source>
        <translation>销毁密码区永久解锁错误。</translation>
    </message>
    <message>
        <source>access open error.</source>
        <translation>访问密码区打开错误。</translation>
    </message>
    <message>
        <source>access lock error.</source>
        <translation>访问密码区锁定错误。</translation>
    </message>
    <message>
        <source>access lock permanently error.</source>
        <translation>访问密码区永久锁定错误。</translation>
    </message>
    <message>
        <source>access unlock permanently error.</source>
        <translation>访问密码区永久解锁错误。</translation>
    </message>
    <message>
        <source>epc open error.</source>
        <translation>EPC区打开错误。</translation>
    </message>
    <message>
        <source>epc lock error.</source>
        <translation>EPC区锁定错误。</translation>
    </message>
    <message>
        <source>epc lock permanently error.</source>
        <translation>EPC区永久锁定错误。</translation>
    </message>
    <message>
        <source>epc unlock permanently error.</source>
        <translation>EPC区永久解锁错误。</translation>
    </message>
    <message>
        <source>TID open error.</source>
        <translation>TID区打开错误。</translation>
    </message>
    <message>
        <source>TID lock error.</source>
        <translation>TID区锁定错误。</translation>
    </message>
    <message>
        <source>TID lock permanently error.</source>
        <translation>TID区永久锁定错误。</translation>
    </message>
    <message>
        <source>TID unlock permanently error.</source>
        <translation>TID区永久解锁错误。</translation>
    </message>
    <message>
        <source>user open error.</source>
        <translation>用户区打开错误。</translation>
    </message>
    <message>
        <source>user lock error.</source>
        <translation>用户区锁定错误。</translation>
    </message>
    <message>
        <source>user lock permanently error.</source>
        <translation>用户区永久锁定错误。</translation>
    </message>
    <message>
        <source>user unlock permanently error.</source>
        <translation>用户区永久解锁错误。</translation>
    </message>
</context>
<context>
    <name>AlignmentBar</name>
    <message>
        <source>horizontal-distribution equally</source>
        <translation>水平等距分布</translation>
    </message>
    <message>
        <source>vertical-distribution equally.</source>
        <translation>垂直等距分布。</translation>
    </message>
    <message>
        <source>align left.</source>
        <translation>左对齐。</translation>
    </message>
    <message>
        <source>align horizontal center.</source>
        <translation>水平居中。</translation>
    </message>
    <message>
        <source>align right.</source>
        <translation>右对齐。</translation>
    </message>
    <message>
        <source>align top.</source>
        <translation>顶端对齐。</translation>
    </message>
    <message>
        <source>align vertical center.</source>
        <translation>垂直居中。</translation>
    </message>
    <message>
        <source>align bottom.</source>
        <translation>底端对齐。</translation>
    </message>
</context>
<context>
    <name>BackgroundContainer</name>
    <message>
        <source>Print Background</source>
        <translation>打印背景</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Default Folder</source>
        <translation>默认文件夹</translation>
    </message>
    <message>
        <source>User Folder</source>
        <translation>用户文件夹</translation>
    </message>
    <message>
        <source>White Color</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>More Color</source>
        <translation>更多颜色</translation>
    </message>
    <message>
        <source>Select Background Image Directory</source>
        <translation>选择背景图片目录</translation>
    </message>
</context>
<context>
    <name>BarcodeCounterPart</name>
    <message>
        <source>Value should not be larger than Max value.</source>
        <translation>值不应大于最大值。</translation>
    </message>
    <message>
        <source>Value should not be smaller than Min value.</source>
        <translation>值不应小于最小值。</translation>
    </message>
    <message>
        <source>Min value should not be larger than Max value.</source>
        <translation>最小值不应大于最大值。</translation>
    </message>
    <message>
        <source>Max value should not be smaller than Min value.</source>
        <translation>最大值不应小于最小值。</translation>
    </message>
</context>
<context>
    <name>BarcodePart</name>
    <message>
        <source>Barcode</source>
        <translation>条形码</translation>
    </message>
    <message>
        <source>height(mm)</source>
        <translation>高度(mm)</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>计数器</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>KeyBoard</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>数据库</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>条码类型</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>x(mm)</source>
        <translation>x(mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Data Source</source>
        <translation>数据源</translation>
    </message>
</context>
<context>
    <name>BatchPrintMonitorDialog</name>
    <message>
        <source>Batch Printing...</source>
        <translation>批量打印中...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>写入中...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>打印中...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Stopping ...</source>
        <translation>正在停止 ...</translation>
    </message>
</context>
<context>
    <name>BlockEditDlg</name>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Hex:</source>
        <translation>十六进制：</translation>
    </message>
    <message>
        <source>General Purpose Byte</source>
        <translation>通用字节</translation>
    </message>
    <message>
        <source>Key A:</source>
        <translation>密钥A：</translation>
    </message>
    <message>
        <source>Key B:</source>
        <translation>密钥B：</translation>
    </message>
    <message>
        <source>Access Condition:</source>
        <translation>访问条件：</translation>
    </message>
    <message>
        <source>GPB:</source>
        <translation>GPB：</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>%1 still shows the zeros the card reads in its place. Writing makes 000000000000 the key. Write it?</source>
        <translation>%1 仍显示卡片在此处读出的零。写入会使 000000000000 成为密钥。是否写入？</translation>
    </message>
    <message>
        <source>Invalid Data.</source>
        <translation>无效数据。</translation>
    </message>
    <message>
        <source>invalid data.</source>
        <translation>无效数据。</translation>
    </message>
    <message>
        <source>These access bytes do not agree with their inverted copies: the card would lock the sector for good. Nothing was written.</source>
        <translation>这些访问字节与其取反副本不一致：卡片会永久锁定该扇区。未写入任何内容。</translation>
    </message>
    <message>
        <source>Key A</source>
        <translation>密钥A</translation>
    </message>
    <message>
        <source>Key B</source>
        <translation>密钥B</translation>
    </message>
</context>
<context>
    <name>BottomToolPagePrint</name>
    <message>
        <source>Design</source>
        <translation>设计</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Zoon In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoon Out</source>
        <translation>缩小</translation>
    </message>
</context>
<context>
    <name>BrowseWidget</name>
    <message>
        <source>Local Database</source>
        <translation>本地数据库</translation>
    </message>
    <message>
        <source>./PL database.xls</source>
        <translation>./PL database.xls</translation>
    </message>
    <message>
        <source>Failed to export database!</source>
        <translation>导出数据库失败！</translation>
    </message>
    <message>
        <source>The provider was not found.
The program may not be installed correctly</source>
        <translation>未找到提供程序。
程序可能未正确安装</translation>
    </message>
    <message>
        <source>Carry Out</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>The file has been exported, is it open now？</source>
        <translation>文件已导出，现在打开吗？</translation>
    </message>
    <message>
        <source>Exel file(*.xls *.xlsx *.accdb *.sqlite)</source>
        <translation>Excel文件(*.xls *.xlsx *.accdb *.sqlite)</translation>
    </message>
    <message>
        <source>Import %1 ?</source>
        <translation>导入 %1 ？</translation>
    </message>
    <message>
        <source>Failed to import!</source>
        <translation>导入失败！</translation>
    </message>
    <message>
        <source>Please try the following.
.Disconnect other connections to the database file and close.
.Ensure database file attributes are not read-only.
.Save the extension of the Excel file,&apos;xlsx&apos; as &apos;xls&apos; format.
.Ensure that the database driver is installed correctly.</source>
        <translation>请尝试以下操作。
.断开与该数据库文件的其他连接并关闭。
.确保数据库文件属性不是只读。
.将Excel文件的扩展名&apos;xlsx&apos;另存为&apos;xls&apos;格式。
.确保数据库驱动已正确安装。</translation>
    </message>
    <message>
        <source>Column name or Table name should contain 
 Chinese characters,English letters, 
 Digits, underline only, and not be empty!</source>
        <translation>列名或表名只能包含
中文、英文字母、
数字和下划线，且不能为空！</translation>
    </message>
    <message>
        <source>Inserting database failed!</source>
        <translation>插入数据库失败！</translation>
    </message>
    <message>
        <source>Edit table data</source>
        <translation>编辑表数据</translation>
    </message>
    <message>
        <source>If you want to edit the table data,
please unlock it.</source>
        <translation>如需编辑表数据，
请先解锁。</translation>
    </message>
    <message>
        <source>Only Excel workbooks (.xls, .xlsx), Access databases (.accdb) 
and SQLite databases (.sqlite) can be imported.</source>
        <translation>只能导入 Excel 工作簿（.xls、.xlsx）、Access 数据库（.accdb）
和 SQLite 数据库（.sqlite）。</translation>
    </message>
    <message>
        <source>The table already has a column named &quot;%1&quot;.</source>
        <translation>该表已有名为“%1”的列。</translation>
    </message>
    <message>
        <source>The table &quot;%1&quot; has %2 records in %3 columns; a sheet of an %4 file holds at most %5 records in %6 columns. Nothing was written.</source>
        <translation>表“%1”有 %2 条记录、%3 列；%4 文件的一个工作表最多容纳 %5 条记录、%6 列。未写入任何内容。</translation>
    </message>
    <message>
        <source>The file has been exported. A workbook cell holds no picture, so these picture columns are empty in it: %1.
Open it now?</source>
        <translation>文件已导出。工作簿的单元格不能容纳图片，因此以下图片列在其中为空：%1。
现在打开吗？</translation>
    </message>
</context>
<context>
    <name>CameraDialog</name>
    <message>
        <source>Camera Capture</source>
        <translation>摄像头拍照</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Face Detect</source>
        <translation>人脸检测</translation>
    </message>
    <message>
        <source>Photo Enhance</source>
        <translation>照片增强</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>拍照</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Export image</source>
        <translation>导出图片</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Export As An Image</source>
        <translation>导出为图片</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>Reload Img.</source>
        <translation>重新加载图片</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Send to Front</source>
        <translation>置于顶层</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>置于底层</translation>
    </message>
    <message>
        <source>Raise up</source>
        <translation>上移一层</translation>
    </message>
    <message>
        <source>Lower Down</source>
        <translation>下移一层</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>All Supported Formats(*.bmp *.png *.jpg)</source>
        <translation>所有支持的格式(*.bmp *.png *.jpg)</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Database:</source>
        <translation>数据库：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>尺寸：</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>设计</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>CardAddFirst</name>
    <message>
        <source>Add A New Card</source>
        <translation>添加新卡片</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
</context>
<context>
    <name>CardFolder</name>
    <message>
        <source>Nothing to show</source>
        <translation>无可显示内容</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
</context>
<context>
    <name>CardFormatContainer</name>
    <message>
        <source>Size(mm):</source>
        <translation>尺寸(mm)：</translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>类型： </translation>
    </message>
    <message>
        <source>Card Settings</source>
        <translation>卡片设置</translation>
    </message>
    <message>
        <source>Overlayers:</source>
        <translation>覆膜层：</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>纵向</translation>
    </message>
</context>
<context>
    <name>CardInfoExpandable</name>
    <message>
        <source>Card Database Info</source>
        <translation>卡片数据库信息</translation>
    </message>
    <message>
        <source>Database: </source>
        <translation>数据库： </translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>当前：</translation>
    </message>
    <message>
        <source>Binded</source>
        <translation>已绑定</translation>
    </message>
    <message>
        <source>Unbound.</source>
        <translation>未绑定。</translation>
    </message>
    <message>
        <source>Unbound</source>
        <translation>未绑定</translation>
    </message>
</context>
<context>
    <name>CardPrinterPQ5X</name>
    <message>
        <source>The printer library has no %1.</source>
        <translation>打印机库中没有 %1。</translation>
    </message>
    <message>
        <source>libInit error: </source>
        <translation>libInit 错误： </translation>
    </message>
    <message>
        <source>PQ5X library not init.</source>
        <translation>PQ5X 库未初始化。</translation>
    </message>
    <message>
        <source>Don&apos;t find the printer</source>
        <translation>找不到打印机</translation>
    </message>
    <message>
        <source>queryPrtStatus error: </source>
        <translation>queryPrtStatus 错误： </translation>
    </message>
    <message>
        <source>Ribbon End</source>
        <translation>色带用尽</translation>
    </message>
    <message>
        <source>card printer is not ready for print(mainStatus: %1, errStatus: %2, warningStatus: %3)</source>
        <translation>卡片打印机未准备好打印(mainStatus: %1, errStatus: %2, warningStatus: %3)</translation>
    </message>
    <message>
        <source>cardMove error: </source>
        <translation>cardMove 错误： </translation>
    </message>
    <message>
        <source>feedCard error: </source>
        <translation>feedCard 错误： </translation>
    </message>
    <message>
        <source>getCardPos error: </source>
        <translation>getCardPos 错误： </translation>
    </message>
    <message>
        <source>mAGCardRead open error: </source>
        <translation>mAGCardRead 打开错误： </translation>
    </message>
    <message>
        <source>rW_Mag_Read error: </source>
        <translation>rW_Mag_Read 错误： </translation>
    </message>
    <message>
        <source>Track %1 data is too long: %2 bytes, at most %3.</source>
        <translation>磁道 %1 数据过长：%2 字节，最多 %3。</translation>
    </message>
    <message>
        <source>rW_Mag_Write error: </source>
        <translation>rW_Mag_Write 错误： </translation>
    </message>
    <message>
        <source>cardprinter library uninit!</source>
        <translation>卡片打印机库未初始化！</translation>
    </message>
    <message>
        <source>contactCPUReset open error: </source>
        <translation>contactCPUReset 打开错误： </translation>
    </message>
    <message>
        <source>rW_FindCar error: </source>
        <translation>rW_FindCar 错误： </translation>
    </message>
    <message>
        <source>rW_CPU_Reset error: </source>
        <translation>rW_CPU_Reset 错误： </translation>
    </message>
    <message>
        <source>APDU command is too long: %1 characters, at most %2.</source>
        <translation>APDU 命令过长：%1 个字符，最多 %2。</translation>
    </message>
    <message>
        <source>rW_CPU_APDU error: </source>
        <translation>rW_CPU_APDU 错误： </translation>
    </message>
    <message>
        <source>contactAPDU open error: </source>
        <translation>contactAPDU 打开错误： </translation>
    </message>
    <message>
        <source>Track %1 holds &quot;~&quot;, which the magnetic encoder cannot read back (it parts the tracks with it): remove it from the track.</source>
        <translation>磁道%1含有“~”，磁条编码器读回时用它分隔磁道，无法读回：请从磁道中删除。</translation>
    </message>
</context>
<context>
    <name>CardType</name>
    <message>
        <source>Image path is empty!</source>
        <translation>图片路径为空！</translation>
    </message>
    <message>
        <source>Please check if the database 
picture path field is empty!</source>
        <translation>请检查数据库的
图片路径字段是否为空！</translation>
    </message>
    <message>
        <source>Image path does not exist!</source>
        <translation>图片路径不存在！</translation>
    </message>
    <message>
        <source>Please check if the image path of 
the database does not exist!</source>
        <translation>请检查数据库的
图片路径是否不存在！</translation>
    </message>
    <message>
        <source>No key value for record %1.</source>
        <translation>记录 %1 没有键值。</translation>
    </message>
    <message>
        <source>数据更新失败</source>
        <translation>数据更新失败</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>List of objects</source>
        <translation>对象列表</translation>
    </message>
</context>
<context>
    <name>CardXmlSerializer</name>
    <message>
        <source>The database password could not be protected, so the card was not saved.</source>
        <translation>无法保护数据库密码，因此未保存卡片。</translation>
    </message>
    <message>
        <source>The card file %1 could not be written: %2</source>
        <translation>无法写入卡片文件 %1：%2</translation>
    </message>
    <message>
        <source>The card store could not be written.</source>
        <translation>无法写入卡片库。</translation>
    </message>
    <message>
        <source>The card store could not be written: %1</source>
        <translation>无法写入卡片库：%1</translation>
    </message>
</context>
<context>
    <name>CenterButtonMask</name>
    <message>
        <source>Design</source>
        <translation>设计</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
</context>
<context>
    <name>ContactDlg</name>
    <message>
        <source>Inject card success</source>
        <translation>进卡成功</translation>
    </message>
</context>
<context>
    <name>ContactlessDlg</name>
    <message>
        <source>Inject card success</source>
        <translation>进卡成功</translation>
    </message>
</context>
<context>
    <name>CounterPart</name>
    <message>
        <source>Counter</source>
        <translation>计数器</translation>
    </message>
    <message>
        <source>Justify with zero</source>
        <translation>补零对齐</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>范围</translation>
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
        <translation>参数</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>增量</translation>
    </message>
    <message>
        <source>Num. Digit</source>
        <translation>位数</translation>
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
        <translation>复位信息：</translation>
    </message>
    <message>
        <source>Commd:</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>Recv:</source>
        <translation>接收：</translation>
    </message>
    <message>
        <source>Inject Card</source>
        <translation>进卡</translation>
    </message>
    <message>
        <source>Full Reset</source>
        <translation>完全复位</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Eject Card</source>
        <translation>出卡</translation>
    </message>
    <message>
        <source>Eject card success</source>
        <translation>出卡成功</translation>
    </message>
    <message>
        <source>The command holds &quot;%1&quot;, which is not a hexadecimal digit: type two of 0-9 and A-F for each byte, without spaces.</source>
        <translation>命令中含有“%1”，它不是十六进制数字：每个字节请输入两位 0-9 或 A-F，不要加空格。</translation>
    </message>
    <message>
        <source>The command has %1 hexadecimal digits, an odd number: each byte takes two.</source>
        <translation>命令有 %1 位十六进制数字，为奇数：每个字节需要两位。</translation>
    </message>
</context>
<context>
    <name>CropWidget</name>
    <message>
        <source>Fit to Item Size Proportion</source>
        <translation>适应对象尺寸比例</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DAOProtocol</name>
    <message>
        <source>Empty Data.</source>
        <translation>空数据。</translation>
    </message>
</context>
<context>
    <name>DBConnectDlg</name>
    <message>
        <source>Set Database</source>
        <translation>设置数据库</translation>
    </message>
</context>
<context>
    <name>DatabaseConnectDialog</name>
    <message>
        <source>Local database</source>
        <translation>本地数据库</translation>
    </message>
    <message>
        <source>External database</source>
        <translation>外部数据库</translation>
    </message>
    <message>
        <source>Connect to a local database</source>
        <translation>连接到本地数据库</translation>
    </message>
    <message>
        <source>Select a connected external database</source>
        <translation>选择已连接的外部数据库</translation>
    </message>
    <message>
        <source>New external database</source>
        <translation>新建外部数据库</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DatabaseInfoExpandable</name>
    <message>
        <source>Database</source>
        <translation>数据库</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>表</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Search row</source>
        <translation>搜索行</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Enter Text...</source>
        <translation>输入文本...</translation>
    </message>
    <message>
        <source>Image path is empty!</source>
        <translation>图片路径为空！</translation>
    </message>
    <message>
        <source>Please check if the database 
picture path field is empty!</source>
        <translation>请检查数据库的
图片路径字段是否为空！</translation>
    </message>
    <message>
        <source>Image path does not exist!</source>
        <translation>图片路径不存在！</translation>
    </message>
    <message>
        <source>Please check if the image path of 
the database does not exist!</source>
        <translation>请检查数据库的
图片路径是否不存在！</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 record!</source>
        <translation>找不到 %1 记录！</translation>
    </message>
</context>
<context>
    <name>DatetimePart</name>
    <message>
        <source>Date Time</source>
        <translation>日期时间</translation>
    </message>
    <message>
        <source>Date Time Format</source>
        <translation>日期时间格式</translation>
    </message>
</context>
<context>
    <name>EncodingMessages</name>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>EventChannel</name>
    <message>
        <source>Card File(*.plx)</source>
        <translation>卡片文件(*.plx)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>card: %1</source>
        <translation>卡片：%1</translation>
    </message>
    <message>
        <source>The database to which the following cards </source>
        <translation>以下卡片所连接的数据库 </translation>
    </message>
    <message>
        <source> are connected will be disconnected at the same time:</source>
        <translation> 也将同时断开：</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>设计</translation>
    </message>
    <message>
        <source>Are You Sure Disconnect The Database Link ? 
</source>
        <translation>确定要断开数据库连接吗？
 
</translation>
    </message>
    <message>
        <source>Read failed</source>
        <translation>读取失败</translation>
    </message>
    <message>
        <source>Read successfully</source>
        <translation>读取成功</translation>
    </message>
    <message>
        <source>Temporary file creation failed!</source>
        <translation>临时文件创建失败！</translation>
    </message>
    <message>
        <source>Card name cannot be empty!</source>
        <translation>卡片名称不能为空！</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>打开模板</translation>
    </message>
    <message>
        <source>Cards File(*.plx)</source>
        <translation>卡片文件(*.plx)</translation>
    </message>
    <message>
        <source>Card Name</source>
        <translation>卡片名称</translation>
    </message>
    <message>
        <source>Create New Card</source>
        <translation>创建新卡片</translation>
    </message>
    <message>
        <source>Failed to New Card!</source>
        <translation>新建卡片失败！</translation>
    </message>
    <message>
        <source>New Card name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>新卡片名称只能包含中文、
英文字母、数字和下划线，
且不能为空！</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 已存在。</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>System template cannot be changed!</source>
        <translation>系统模板不能修改！</translation>
    </message>
    <message>
        <source>Close All Card Labels</source>
        <translation>关闭所有卡片标签</translation>
    </message>
    <message>
        <source>Are You Sure You Want To Continue?</source>
        <translation>确定要继续吗？</translation>
    </message>
    <message>
        <source>New Card_</source>
        <translation>新卡片_</translation>
    </message>
    <message>
        <source>There is no card folder currently.
Please create a new card folder.</source>
        <translation>当前没有卡片文件夹。
请新建一个卡片文件夹。</translation>
    </message>
    <message>
        <source>Select card folder</source>
        <translation>选择卡片文件夹</translation>
    </message>
    <message>
        <source>The same card already exists
 in the system template: %1</source>
        <translation>系统模板中
已存在相同的卡片：%1</translation>
    </message>
    <message>
        <source>The same card already exists: %1</source>
        <translation>已存在相同的卡片：%1</translation>
    </message>
    <message>
        <source>Rename Card</source>
        <translation>重命名卡片</translation>
    </message>
    <message>
        <source>Failed to rename card!</source>
        <translation>重命名卡片失败！</translation>
    </message>
    <message>
        <source>Card name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>卡片名称只能包含中文、
英文字母、数字和下划线，
且不能为空！</translation>
    </message>
    <message>
        <source>Please select card</source>
        <translation>请选择卡片</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>导出成功</translation>
    </message>
    <message>
        <source>Card export failed.</source>
        <translation>卡片导出失败。</translation>
    </message>
    <message>
        <source>Please select the target Card and then 
click export.</source>
        <translation>请先选择目标卡片，
再点击导出。</translation>
    </message>
    <message>
        <source>Please choose the exported folder</source>
        <translation>请选择导出文件夹</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Folder name must not be empty.</source>
        <translation>文件夹名称不能为空。</translation>
    </message>
    <message>
        <source>Folder cannot be named all.</source>
        <translation>文件夹不能命名为全部。</translation>
    </message>
    <message>
        <source>Folder cannot be named User Template.</source>
        <translation>文件夹不能命名为用户模板。</translation>
    </message>
    <message>
        <source>Folder cannot be named System Template.</source>
        <translation>文件夹不能命名为系统模板。</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>文件夹名称</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>创建文件夹</translation>
    </message>
    <message>
        <source>Folder name already exist.</source>
        <translation>文件夹名称已存在。</translation>
    </message>
    <message>
        <source>Temp-</source>
        <translation>临时-</translation>
    </message>
    <message>
        <source>%1 contains %2 which is opened!</source>
        <translation>%1 包含已打开的 %2！</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>重命名文件夹</translation>
    </message>
    <message>
        <source>Delete folder</source>
        <translation>删除文件夹</translation>
    </message>
    <message>
        <source>Delete %1 ?</source>
        <translation>删除 %1 ？</translation>
    </message>
    <message>
        <source>After deleting the card folder, the card folder 
cannot be recovered!</source>
        <translation>删除卡片文件夹后，
该文件夹将无法恢复！</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Please select subfile paste.</source>
        <translation>请选择子文件粘贴。</translation>
    </message>
    <message>
        <source>Source template name conflicts with destinate.</source>
        <translation>源模板名称与目标冲突。</translation>
    </message>
    <message>
        <source>Paste failed!</source>
        <translation>粘贴失败！</translation>
    </message>
    <message>
        <source>%1 rename failed.</source>
        <translation>%1 重命名失败。</translation>
    </message>
    <message>
        <source>After deleting the card, the card cannot be 
recovered!</source>
        <translation>删除卡片后，
该卡片将无法恢复！</translation>
    </message>
    <message>
        <source>Failed to delete!</source>
        <translation>删除失败！</translation>
    </message>
    <message>
        <source>Unbind the card from its database?</source>
        <translation>解除卡片与数据库的绑定？</translation>
    </message>
    <message>
        <source>The columns chosen for the card&apos;s objects will be cleared.</source>
        <translation>卡片上各对象所选的数据列将被清除。</translation>
    </message>
    <message>
        <source>Card reading</source>
        <translation>读取卡片</translation>
    </message>
</context>
<context>
    <name>ExInfoTabPage</name>
    <message>
        <source>The table cannot be read: %1
Refresh to read it again.</source>
        <translation>无法读取该表：%1
请点击“刷新”重新读取。</translation>
    </message>
</context>
<context>
    <name>ExternalTableView</name>
    <message>
        <source>Generate card</source>
        <translation>生成卡片</translation>
    </message>
</context>
<context>
    <name>FieldListWidget</name>
    <message>
        <source>Input keyword</source>
        <translation>输入关键字</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 record!</source>
        <translation>找不到 %1 记录！</translation>
    </message>
</context>
<context>
    <name>FileDataStreamHandle</name>
    <message>
        <source>Import Card</source>
        <translation>导入卡片</translation>
    </message>
    <message>
        <source>Cards File(*.plx *.pl)</source>
        <translation>卡片文件(*.plx *.pl)</translation>
    </message>
    <message>
        <source>Export Card</source>
        <translation>导出卡片</translation>
    </message>
    <message>
        <source>Card File(*.plx)</source>
        <translation>卡片文件(*.plx)</translation>
    </message>
    <message>
        <source>Select a Directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>These delivered files could not be read and were not imported:</source>
        <translation>以下随附的文件无法读取，未能导入：</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>……另有 %1 个。</translation>
    </message>
</context>
<context>
    <name>FillingColorPart</name>
    <message>
        <source>Filling</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>纯色</translation>
    </message>
    <message>
        <source>Linear Gradient</source>
        <translation>线性渐变</translation>
    </message>
    <message>
        <source>Radial Gradient</source>
        <translation>径向渐变</translation>
    </message>
    <message>
        <source>Conical Gradient</source>
        <translation>锥形渐变</translation>
    </message>
    <message>
        <source>Fill type</source>
        <translation>填充类型</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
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
        <translation>输入搜索内容</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>GenerateCardDialog</name>
    <message>
        <source>Select the column object that generated the card</source>
        <translation>选择生成卡片的列对象</translation>
    </message>
    <message>
        <source>Select all Front(F)</source>
        <translation>全选正面(F)</translation>
    </message>
    <message>
        <source>Add column Object</source>
        <translation>添加列对象</translation>
    </message>
    <message>
        <source>Remove column Object</source>
        <translation>移除列对象</translation>
    </message>
    <message>
        <source>Selected columns</source>
        <translation>已选列</translation>
    </message>
    <message>
        <source>Select all Back(B)</source>
        <translation>全选背面(B)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>GeometryPart</name>
    <message>
        <source>Common</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Item ID</source>
        <translation>对象ID</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Printable</source>
        <translation>可打印</translation>
    </message>
    <message>
        <source>Protect</source>
        <translation>保护</translation>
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
        <translation>宽度(mm)</translation>
    </message>
    <message>
        <source>height(mm)</source>
        <translation>高度(mm)</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Duplicate ID.</source>
        <translation>ID重复。</translation>
    </message>
</context>
<context>
    <name>HexBytes</name>
    <message>
        <source>%1: &quot;%2&quot; is not a hexadecimal digit.</source>
        <translation>%1：“%2”不是十六进制数字。</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1为空。</translation>
    </message>
    <message>
        <source>%1: %2 hexadecimal digits, an odd number.</source>
        <translation>%1：共 %2 个十六进制数字，为奇数。</translation>
    </message>
    <message>
        <source>Type two of 0-9 and A-F for each byte; blanks may separate them.</source>
        <translation>每个字节输入两个 0-9 或 A-F 字符，字节之间可用空格分隔。</translation>
    </message>
</context>
<context>
    <name>HistoryRecord</name>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>total</source>
        <translation>共</translation>
    </message>
    <message>
        <source>card(s)</source>
        <translation>张卡片</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除历史记录</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展开</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>无可显示内容</translation>
    </message>
    <message>
        <source>Unexpand</source>
        <translation>收起</translation>
    </message>
    <message>
        <source>Add New Record</source>
        <translation>添加新记录</translation>
    </message>
    <message>
        <source>Add a new record right now ~~</source>
        <translation>马上添加一条新记录吧 ~~</translation>
    </message>
    <message>
        <source>Do you want to clear all history?</source>
        <translation>确定要清除所有历史记录吗？</translation>
    </message>
    <message>
        <source>After clearing the history, the history cannot be 
recovered!</source>
        <translation>清除历史记录后，
历史记录将无法恢复！</translation>
    </message>
</context>
<context>
    <name>ID_Card_Dlg</name>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Nation</source>
        <translation>民族</translation>
    </message>
    <message>
        <source>Birth</source>
        <translation>出生</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>住址</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Depart</source>
        <translation>签发机关</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>有效期</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>No Available ID Card!</source>
        <translation>没有可用的身份证！</translation>
    </message>
    <message>
        <source>Cannot Read ID Card</source>
        <translation>无法读取身份证</translation>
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
        <translation>请选择导入方式</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Import table added to current data table</source>
        <translation>将导入的表追加到当前数据表</translation>
    </message>
    <message>
        <source>Corver</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Import table replaced with current table</source>
        <translation>用导入的表替换当前表</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>InfoBrowseWidget</name>
    <message>
        <source>Enter your search term</source>
        <translation>输入搜索内容</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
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
        <translation>自定义...</translation>
    </message>
    <message>
        <source>Local Database</source>
        <translation>本地数据库</translation>
    </message>
    <message>
        <source>Save %1 modified data before level ?</source>
        <translation>离开前保存 %1 已修改的数据吗？</translation>
    </message>
    <message>
        <source>Save modified data error!</source>
        <translation>保存修改数据出错！</translation>
    </message>
    <message>
        <source>Save modified data Success!</source>
        <translation>修改数据保存成功！</translation>
    </message>
</context>
<context>
    <name>InfoTabWidget</name>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>InfoWidget</name>
    <message>
        <source>Edit table data</source>
        <translation>编辑表数据</translation>
    </message>
    <message>
        <source>If you want to edit the table data,
please unlock it.</source>
        <translation>如需编辑表数据，
请先解锁。</translation>
    </message>
    <message>
        <source>No info tables !</source>
        <translation>没有信息表！</translation>
    </message>
    <message>
        <source>Please create info tables first !</source>
        <translation>请先创建信息表！</translation>
    </message>
    <message>
        <source>No columns data!</source>
        <translation>没有列数据！</translation>
    </message>
    <message>
        <source>Please create columns first!</source>
        <translation>请先创建列！</translation>
    </message>
    <message>
        <source>Create Table</source>
        <translation>创建表</translation>
    </message>
    <message>
        <source>Failed to rename info !</source>
        <translation>重命名信息失败！</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>复制表</translation>
    </message>
    <message>
        <source>Failed to copy Info !</source>
        <translation>复制信息失败！</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>重命名文件夹</translation>
    </message>
    <message>
        <source>Create Column</source>
        <translation>创建列</translation>
    </message>
    <message>
        <source>Failed to create column !</source>
        <translation>创建列失败！</translation>
    </message>
    <message>
        <source>Modify Column</source>
        <translation>修改列</translation>
    </message>
    <message>
        <source>Failed to modify column name !</source>
        <translation>修改列名失败！</translation>
    </message>
    <message>
        <source>Column name already exist.</source>
        <translation>列名已存在。</translation>
    </message>
    <message>
        <source>Info name already exist.</source>
        <translation>信息名称已存在。</translation>
    </message>
    <message>
        <source>Column name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>列名只能包含中文、
英文字母、数字和下划线，
且不能为空！</translation>
    </message>
    <message>
        <source>Info name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>信息名称只能包含中文、
英文字母、数字和下划线，
且不能为空！</translation>
    </message>
    <message>
        <source>Column Name</source>
        <translation>列名</translation>
    </message>
    <message>
        <source>Info Name</source>
        <translation>信息名称</translation>
    </message>
    <message>
        <source>Copy Info Table error !</source>
        <translation>复制信息表出错！</translation>
    </message>
    <message>
        <source>Please try again !</source>
        <translation>请重试！</translation>
    </message>
    <message>
        <source>Delete %1 ?</source>
        <translation>删除 %1 ？</translation>
    </message>
    <message>
        <source>%1 delete error!</source>
        <translation>%1 删除出错！</translation>
    </message>
    <message>
        <source>Lock Table error!</source>
        <translation>锁定表出错！</translation>
    </message>
    <message>
        <source>Save modified data before refresh table?</source>
        <translation>刷新表之前保存已修改的数据吗？</translation>
    </message>
    <message>
        <source>Delete Field %1 ?</source>
        <translation>删除字段 %1 ？</translation>
    </message>
    <message>
        <source>Delete Field success!</source>
        <translation>删除字段成功！</translation>
    </message>
    <message>
        <source>Delete Field error!</source>
        <translation>删除字段出错！</translation>
    </message>
    <message>
        <source>Create row error !</source>
        <translation>创建行出错！</translation>
    </message>
    <message>
        <source>Delete Rows ?</source>
        <translation>删除行？</translation>
    </message>
    <message>
        <source>Delete Rows success!</source>
        <translation>删除行成功！</translation>
    </message>
    <message>
        <source>Delete Rows error!</source>
        <translation>删除行出错！</translation>
    </message>
    <message>
        <source>None Data copied!</source>
        <translation>未复制任何数据！</translation>
    </message>
    <message>
        <source>Paste Data Error!</source>
        <translation>粘贴数据出错！</translation>
    </message>
    <message>
        <source>Save modified data Success!</source>
        <translation>修改数据保存成功！</translation>
    </message>
    <message>
        <source>Save modified data error!</source>
        <translation>保存修改数据出错！</translation>
    </message>
    <message>
        <source>Save modified data before refresh table ?</source>
        <translation>刷新表之前保存已修改的数据吗？</translation>
    </message>
    <message>
        <source>Your search term could not be found 
or the end of file was already reached</source>
        <translation>找不到搜索内容，
或已到达文件末尾</translation>
    </message>
    <message>
        <source>Can not find a match record!</source>
        <translation>找不到匹配的记录！</translation>
    </message>
</context>
<context>
    <name>LanguageSelectDlg</name>
    <message>
        <source>Switch Language:</source>
        <translation>切换语言：</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The Language option will be activated
after Plaquette restarted.</source>
        <translation>语言选项将在
Plaquette 重启后生效。</translation>
    </message>
    <message>
        <source>The language choice could not be saved.</source>
        <translation>无法保存语言选择。</translation>
    </message>
</context>
<context>
    <name>LanscapeBar</name>
    <message>
        <source>Front preview</source>
        <translation>正面预览</translation>
    </message>
    <message>
        <source>Back preview</source>
        <translation>背面预览</translation>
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
        <translation>正面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>背面</translation>
    </message>
</context>
<context>
    <name>LineGeometryPart</name>
    <message>
        <source>Common</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Item ID</source>
        <translation>对象ID</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Printable</source>
        <translation>可打印</translation>
    </message>
    <message>
        <source>Protect</source>
        <translation>保护</translation>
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
        <translation>线条样式</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>line width(mm)</source>
        <translation>线宽(mm)</translation>
    </message>
</context>
<context>
    <name>MagStripeBatchDlg</name>
    <message>
        <source>Table:</source>
        <translation>表：</translation>
    </message>
    <message>
        <source>Track 1 Field:</source>
        <translation>磁道1字段：</translation>
    </message>
    <message>
        <source>Track 1 Content:</source>
        <translation>磁道1内容：</translation>
    </message>
    <message>
        <source>Track 2 Field:</source>
        <translation>磁道2字段：</translation>
    </message>
    <message>
        <source>Track 2 Content:</source>
        <translation>磁道2内容：</translation>
    </message>
    <message>
        <source>Track 3 Field:</source>
        <translation>磁道3字段：</translation>
    </message>
    <message>
        <source>Track 3 Content:</source>
        <translation>磁道3内容：</translation>
    </message>
    <message>
        <source>Database bound</source>
        <translation>已绑定数据库</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>当前：</translation>
    </message>
    <message>
        <source>Unbound Database</source>
        <translation>解除绑定数据库</translation>
    </message>
    <message>
        <source>Batch Print</source>
        <translation>批量打印</translation>
    </message>
    <message>
        <source>Batch Write</source>
        <translation>批量写入</translation>
    </message>
    <message>
        <source>Please select magnetic track Field.</source>
        <translation>请选择磁道字段。</translation>
    </message>
    <message>
        <source>Do you want to batch write information to tracks and print it?</source>
        <translation>要批量将信息写入磁道并打印吗？</translation>
    </message>
    <message>
        <source>Do you want to batch write information to the tracks and discharge the cards?</source>
        <translation>要批量将信息写入磁道并出卡吗？</translation>
    </message>
</context>
<context>
    <name>MagStripeDlg</name>
    <message>
        <source>Printer:</source>
        <translation>打印机：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>磁道 %1</translation>
    </message>
    <message>
        <source>Read Tracks</source>
        <translation>读取磁道</translation>
    </message>
    <message>
        <source>Card Out</source>
        <translation>出卡</translation>
    </message>
    <message>
        <source>Set Database</source>
        <translation>设置数据库</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Write Tracks</source>
        <translation>写入磁道</translation>
    </message>
    <message>
        <source>Please select magnetic track.</source>
        <translation>请选择磁道。</translation>
    </message>
    <message>
        <source>Magnetic track data is empty.</source>
        <translation>磁道数据为空。</translation>
    </message>
    <message>
        <source>Write the information to the track and print it?</source>
        <translation>将信息写入磁道并打印吗？</translation>
    </message>
    <message>
        <source>Read MagneticCard Success</source>
        <translation>读取磁卡成功</translation>
    </message>
    <message>
        <source>Out Card Success</source>
        <translation>出卡成功</translation>
    </message>
    <message>
        <source>Write MagneticCard Success</source>
        <translation>写入磁卡成功</translation>
    </message>
</context>
<context>
    <name>MagneticThread</name>
    <message>
        <source>Unknown magnetic operation %1.</source>
        <translation>未知的磁卡操作 %1。</translation>
    </message>
</context>
<context>
    <name>MaskWidget</name>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>背面</translation>
    </message>
</context>
<context>
    <name>MifareClassicDlg</name>
    <message>
        <source>Sector:</source>
        <translation>扇区：</translation>
    </message>
    <message>
        <source>Key Type:</source>
        <translation>密钥类型：</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>密钥：</translation>
    </message>
    <message>
        <source>Read Sector</source>
        <translation>读取扇区</translation>
    </message>
    <message>
        <source>Move To Encoder</source>
        <translation>移至编码器</translation>
    </message>
    <message>
        <source>Eject Card</source>
        <translation>出卡</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Block 0</source>
        <translation>块 0</translation>
    </message>
    <message>
        <source>Block 1</source>
        <translation>块 1</translation>
    </message>
    <message>
        <source>Block 2</source>
        <translation>块 2</translation>
    </message>
    <message>
        <source>Block 3(Trailer)</source>
        <translation>块 3(控制块)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Invalid Key Format.</source>
        <translation>密钥格式无效。</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Authenticate Error.</source>
        <translation>认证错误。</translation>
    </message>
    <message>
        <source>Read Sector Error.</source>
        <translation>读取扇区错误。</translation>
    </message>
    <message>
        <source>No Available Card.</source>
        <translation>没有可用的卡片。</translation>
    </message>
    <message>
        <source>Manufacturer Block</source>
        <translation>厂商块</translation>
    </message>
    <message>
        <source>Write Block Error!</source>
        <translation>写入块错误！</translation>
    </message>
</context>
<context>
    <name>MoveRecordWidget</name>
    <message>
        <source>Data record set</source>
        <translation>数据记录集</translation>
    </message>
    <message>
        <source>Current Record:</source>
        <translation>当前记录：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Refresh Record</source>
        <translation>刷新记录</translation>
    </message>
    <message>
        <source>First</source>
        <translation>第一条</translation>
    </message>
    <message>
        <source>The First Record</source>
        <translation>第一条记录</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一条</translation>
    </message>
    <message>
        <source>Thse Previous Record</source>
        <translation>上一条记录</translation>
    </message>
    <message>
        <source>next</source>
        <translation>下一条</translation>
    </message>
    <message>
        <source>The Next Record</source>
        <translation>下一条记录</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最后一条</translation>
    </message>
    <message>
        <source>The Last Record</source>
        <translation>最后一条记录</translation>
    </message>
    <message>
        <source>Detail Record</source>
        <translation>详细记录</translation>
    </message>
</context>
<context>
    <name>NavigationBar</name>
    <message>
        <source>Print Card</source>
        <translation>打印卡片</translation>
    </message>
    <message>
        <source>Create Card</source>
        <translation>创建卡片</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>数据库</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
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
        <translation>伸缩导航</translation>
    </message>
</context>
<context>
    <name>NewCardByDefine</name>
    <message>
        <source>Card Selection</source>
        <translation>卡片选择</translation>
    </message>
    <message>
        <source>Card Type:</source>
        <translation>卡片类型：</translation>
    </message>
    <message>
        <source>Card Oriention:</source>
        <translation>卡片方向：</translation>
    </message>
    <message>
        <source>Land.</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>Port.</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>Card Name:</source>
        <translation>卡片名称：</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Overlayers:</source>
        <translation>覆膜层：</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Define</source>
        <translation>自定义</translation>
    </message>
</context>
<context>
    <name>NoContactDlg</name>
    <message>
        <source>WriteTable:</source>
        <translation>写入表：</translation>
    </message>
    <message>
        <source>PrimaryKey:</source>
        <translation>主键：</translation>
    </message>
    <message>
        <source>WriteColumn:</source>
        <translation>写入列：</translation>
    </message>
    <message>
        <source>Unbound Database</source>
        <translation>解除绑定数据库</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Please select primaryKey.</source>
        <translation>请选择主键。</translation>
    </message>
    <message>
        <source>Please select writeColumn.</source>
        <translation>请选择写入列。</translation>
    </message>
    <message>
        <source>The write column must differ from the primary key.</source>
        <translation>写入列必须与主键不同。</translation>
    </message>
</context>
<context>
    <name>OLEDBTableModel</name>
    <message>
        <source>Ole db exception fault</source>
        <translation>OLE DB 异常错误</translation>
    </message>
    <message>
        <source>The row to write is not known.</source>
        <translation>要写入的行未知。</translation>
    </message>
</context>
<context>
    <name>ObjListWidget</name>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>back</source>
        <translation>背面</translation>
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
        <translation>轮廓和形状</translation>
    </message>
    <message>
        <source>Param.</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>No Outline</source>
        <translation>无轮廓</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>轮廓</translation>
    </message>
    <message>
        <source>style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>line width(mm)</source>
        <translation>线宽(mm)</translation>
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
        <translation>边</translation>
    </message>
    <message>
        <source>y radius(mm)</source>
        <translation>y半径(mm)</translation>
    </message>
    <message>
        <source>start angle</source>
        <translation>起始角度</translation>
    </message>
</context>
<context>
    <name>Overlayer</name>
    <message>
        <source>All Supported Formats(*.bmp *.png *.jpg)</source>
        <translation>所有支持的格式(*.bmp *.png *.jpg)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>保存图片</translation>
    </message>
</context>
<context>
    <name>OverlayerDialog</name>
    <message>
        <source>OverLayer setting:</source>
        <translation>覆膜层设置：</translation>
    </message>
    <message>
        <source>Select the available overlayer and adjust the overlayer sequence.</source>
        <translation>选择可用的覆膜层并调整覆膜层顺序。</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Add overlayer</source>
        <translation>添加覆膜层</translation>
    </message>
    <message>
        <source>Remove overlayer</source>
        <translation>移除覆膜层</translation>
    </message>
    <message>
        <source>Move up overlayer</source>
        <translation>上移覆膜层</translation>
    </message>
    <message>
        <source>Move down overlayer</source>
        <translation>下移覆膜层</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Selected overlayer: </source>
        <translation>已选覆膜层： </translation>
    </message>
</context>
<context>
    <name>ParentTabBar</name>
    <message>
        <source>Template</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Template </source>
        <translation>模板 </translation>
    </message>
</context>
<context>
    <name>PickupCard</name>
    <message>
        <source>Card Management</source>
        <translation>卡片管理</translation>
    </message>
    <message>
        <source>Cannot access the source template.</source>
        <translation>无法访问源模板。</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Card Name</source>
        <translation>卡片名称</translation>
    </message>
    <message>
        <source>Failed to paste card !</source>
        <translation>粘贴卡片失败！</translation>
    </message>
    <message>
        <source>Card name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>卡片名称只能包含中文、
英文字母、数字和下划线，
且不能为空！</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 已存在。</translation>
    </message>
    <message>
        <source>Failed to Paste.</source>
        <translation>粘贴失败。</translation>
    </message>
</context>
<context>
    <name>PicturePart</name>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>保持纵横比</translation>
    </message>
    <message>
        <source>Gray Scale</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>Crop Picture</source>
        <translation>裁剪图片</translation>
    </message>
    <message>
        <source>Record with file path</source>
        <translation>按文件路径记录</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Flip Ver.</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Flip Hor.</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>No Gradient</source>
        <translation>无渐变</translation>
    </message>
    <message>
        <source>Linear Gradient</source>
        <translation>线性渐变</translation>
    </message>
    <message>
        <source>Radial Gradient</source>
        <translation>径向渐变</translation>
    </message>
    <message>
        <source>Conical Gradient</source>
        <translation>锥形渐变</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>渐变</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Start X</source>
        <translation>起点X</translation>
    </message>
    <message>
        <source>Start Y</source>
        <translation>起点Y</translation>
    </message>
    <message>
        <source>End X</source>
        <translation>终点X</translation>
    </message>
    <message>
        <source>End Y</source>
        <translation>终点Y</translation>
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
        <translation>数据库字段</translation>
    </message>
    <message>
        <source>Digital search</source>
        <translation>数字搜索</translation>
    </message>
    <message>
        <source>Keyword search</source>
        <translation>关键字搜索</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Please select an folder</source>
        <translation>请选择文件夹</translation>
    </message>
    <message>
        <source>Note: select search in database</source>
        <translation>注意：在数据库中选择搜索</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>选择图片</translation>
    </message>
</context>
<context>
    <name>PrintDialog_Design</name>
    <message>
        <source>Card Printing</source>
        <translation>卡片打印</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>打印机：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>高级选项</translation>
    </message>
    <message>
        <source>Clear Driver Options</source>
        <translation>清除驱动选项</translation>
    </message>
    <message>
        <source>Amount of
Cards:</source>
        <translation>卡片
数量：</translation>
    </message>
    <message>
        <source>Print only current datatable start record </source>
        <translation>仅打印当前数据表的起始记录 </translation>
    </message>
    <message>
        <source>Print Range:</source>
        <translation>打印范围：</translation>
    </message>
    <message>
        <source>Guide Table</source>
        <translation>引导表</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>起始记录</translation>
    </message>
    <message>
        <source>End Record</source>
        <translation>结束记录</translation>
    </message>
    <message>
        <source>Number of
Copies:</source>
        <translation>打印
份数：</translation>
    </message>
    <message>
        <source>Front printed layer</source>
        <translation>正面打印层</translation>
    </message>
    <message>
        <source>Back printed layer</source>
        <translation>背面打印层</translation>
    </message>
    <message>
        <source>Print black elements</source>
        <translation>打印黑色元素</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Card Writing</source>
        <translation>卡片写入</translation>
    </message>
    <message>
        <source>Write only current datatable start record </source>
        <translation>仅写入当前数据表的起始记录 </translation>
    </message>
    <message>
        <source>Write Range:</source>
        <translation>写入范围：</translation>
    </message>
    <message>
        <source>Printing Range:</source>
        <translation>打印范围：</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Note: the tracks are written to the card, then it is printed.</source>
        <translation>注意：先将磁道写入卡片，然后打印。</translation>
    </message>
    <message>
        <source>Note: each card&apos;s tracks are written, then the card is printed.</source>
        <translation>注意：先写入每张卡片的磁道，然后打印该卡片。</translation>
    </message>
    <message>
        <source>Note: each card&apos;s tracks are written, then the card is ejected; nothing is printed.</source>
        <translation>注意：先写入每张卡片的磁道，然后出卡；不打印。</translation>
    </message>
</context>
<context>
    <name>PrintLogDialog</name>
    <message>
        <source>Print record</source>
        <translation>打印记录</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>PrintThreadObject</name>
    <message>
        <source>No UHF reader is set up for this printer.</source>
        <translation>此打印机未设置 UHF 读写器。</translation>
    </message>
    <message>
        <source>The UHF reader of this printer is of an unknown kind.</source>
        <translation>此打印机的 UHF 读写器类型未知。</translation>
    </message>
    <message>
        <source>Unknown print mode %1.</source>
        <translation>未知的打印模式 %1。</translation>
    </message>
    <message>
        <source>No card is being printed.</source>
        <translation>没有正在打印的卡片。</translation>
    </message>
    <message>
        <source>The printer refused the print job: %1</source>
        <translation>打印机拒绝了打印任务：%1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>painter start failure</source>
        <translation>绘图启动失败</translation>
    </message>
    <message>
        <source>The print queue of %1 cannot be read.</source>
        <translation>无法读取 %1 的打印队列。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>第</source>
        <translation>第</translation>
    </message>
    <message>
        <source>张</source>
        <translation>张</translation>
    </message>
    <message>
        <source>The UHF reader of the printer &quot;%1&quot; does not answer.</source>
        <translation>打印机“%1”的 UHF 读写器没有响应。</translation>
    </message>
    <message>
        <source>The UHF reader of the printer &quot;%1&quot; does not answer: %2</source>
        <translation>打印机“%1”的 UHF 读写器没有响应：%2</translation>
    </message>
    <message>
        <source>Not written.</source>
        <translation>未写入。</translation>
    </message>
</context>
<context>
    <name>PrintWidget_Print</name>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Num. cards</source>
        <translation>卡片数</translation>
    </message>
    <message>
        <source>Num. copies</source>
        <translation>份数</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>打印机：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>高级选项</translation>
    </message>
    <message>
        <source>Clear Driver Options</source>
        <translation>清除驱动选项</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>打印范围</translation>
    </message>
    <message>
        <source>Data Sheet</source>
        <translation>数据表</translation>
    </message>
    <message>
        <source>Current records</source>
        <translation>当前记录</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>起始记录</translation>
    </message>
    <message>
        <source>End Record</source>
        <translation>结束记录</translation>
    </message>
    <message>
        <source>Front printed layer</source>
        <translation>正面打印层</translation>
    </message>
    <message>
        <source>Back printed layer</source>
        <translation>背面打印层</translation>
    </message>
    <message>
        <source>Print black elements</source>
        <translation>打印黑色元素</translation>
    </message>
</context>
<context>
    <name>PrinterProcess</name>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>No printer is available.</source>
        <translation>没有可用的打印机。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Printer error!</source>
        <translation>打印机错误！</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>These barcodes cannot be encoded:
%1
Print anyway?</source>
        <translation>以下条码无法编码：
%1
仍要打印吗？</translation>
    </message>
    <message>
        <source>Record %1: %2</source>
        <translation>记录 %1: %2</translation>
    </message>
    <message>
        <source>Records not listed: %1</source>
        <translation>未列出的记录: %1</translation>
    </message>
    <message>
        <source>This card holds a UHF RFID object and magnetic tracks: one print cannot write both. Nothing was written or printed.</source>
        <translation>此卡片含有 UHF RFID 对象和磁道：一次打印无法同时写入两者。未写入也未打印任何内容。</translation>
    </message>
    <message>
        <source>This card holds a UHF RFID object: a print that captures contactless UIDs cannot also write its tag. Nothing was read or printed.</source>
        <translation>此卡片含有 UHF RFID 对象：采集非接触 UID 的打印无法同时写入其标签。未读取也未打印任何内容。</translation>
    </message>
</context>
<context>
    <name>PrinterSDKThread</name>
    <message>
        <source>read error:</source>
        <translation>读取错误：</translation>
    </message>
</context>
<context>
    <name>PropertyBar_Print</name>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>back</source>
        <translation>背面</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>DataBase open fail.</source>
        <translation>数据库打开失败。</translation>
    </message>
    <message>
        <source>DataBase record is empty.</source>
        <translation>数据库记录为空。</translation>
    </message>
    <message>
        <source>Primatykey record formal error.</source>
        <translation>主键记录格式错误。</translation>
    </message>
    <message>
        <source>Database query fail.</source>
        <translation>数据库查询失败。</translation>
    </message>
    <message>
        <source>Plaquette</source>
        <translation>Plaquette</translation>
    </message>
    <message>
        <source>The operation could not be completed. 
Because the %1 card is opening.</source>
        <translation>无法完成操作。
因为卡片 %1 正在打开。</translation>
    </message>
    <message>
        <source>Failed to connect!</source>
        <translation>连接失败！</translation>
    </message>
    <message>
        <source>Close Current Database table: %1</source>
        <translation>关闭当前数据库表：%1</translation>
    </message>
    <message>
        <source>Database file:%1 does not exist!</source>
        <translation>数据库文件：%1 不存在！</translation>
    </message>
    <message>
        <source>The help could not be opened:</source>
        <translation>无法打开帮助：</translation>
    </message>
    <message>
        <source>the local database refused the table</source>
        <translation>本地数据库拒绝了该表</translation>
    </message>
    <message>
        <source>line %1: a quoted cell does not end on its line</source>
        <translation>第 %1 行：带引号的单元格没有在本行内结束</translation>
    </message>
    <message>
        <source>the first line must name the columns and the second give their kinds</source>
        <translation>第一行必须给出列名，第二行必须给出列的类型</translation>
    </message>
    <message>
        <source>line 2 gives a different number of kinds (%1) than the first line has columns (%2)</source>
        <translation>第 2 行给出的类型数 (%1) 与第一行的列数 (%2) 不同</translation>
    </message>
    <message>
        <source>a column is named &quot;%1&quot;, a name the program keeps for its own key</source>
        <translation>有一列名为“%1”，该名称由程序保留作自身的键</translation>
    </message>
    <message>
        <source>the column name &quot;%1&quot; appears twice</source>
        <translation>列名“%1”出现了两次</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a column name the program accepts</source>
        <translation>“%1”不是程序接受的列名</translation>
    </message>
    <message>
        <source>line 2: the kind &quot;%1&quot; is neither text nor picture</source>
        <translation>第 2 行：类型“%1”既不是 text 也不是 picture</translation>
    </message>
    <message>
        <source>line %1 has a different number of cells (%2) than the first line has columns (%3)</source>
        <translation>第 %1 行的单元格数 (%2) 与第一行的列数 (%3) 不同</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>它不是文件</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>文件大于 %1 MB</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>无法读取该文件 (%1)</translation>
    </message>
</context>
<context>
    <name>QtDBTabelModel</name>
    <message>
        <source>Unable to find table </source>
        <translation>找不到表 </translation>
    </message>
    <message>
        <source>No Fields to update</source>
        <translation>没有要更新的字段</translation>
    </message>
</context>
<context>
    <name>QuickToolbar</name>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Pin to top</source>
        <translation>置顶</translation>
    </message>
    <message>
        <source>UnTopping</source>
        <translation>取消置顶</translation>
    </message>
</context>
<context>
    <name>RFIDSettings</name>
    <message>
        <source>Encoding</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>MIFARE</source>
        <translation>MIFARE</translation>
    </message>
    <message>
        <source>Magnetic Stripe</source>
        <translation>磁条</translation>
    </message>
    <message>
        <source>ID Card</source>
        <translation>身份证</translation>
    </message>
    <message>
        <source>CPU Card</source>
        <translation>CPU卡</translation>
    </message>
    <message>
        <source>MagStripe</source>
        <translation>磁条</translation>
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
        <translation>打印机：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Move to encoder Success</source>
        <translation>移至编码器成功</translation>
    </message>
    <message>
        <source>Out Card Success</source>
        <translation>出卡成功</translation>
    </message>
</context>
<context>
    <name>RecordFailure</name>
    <message>
        <source>The database &quot;%1&quot; has no table &quot;%2&quot;.</source>
        <translation>数据库“%1”中没有表“%2”。</translation>
    </message>
    <message>
        <source>The table &quot;%1&quot; of the database &quot;%2&quot; has no column &quot;%3&quot;.</source>
        <translation>数据库“%2”的表“%1”中没有列“%3”。</translation>
    </message>
    <message>
        <source>Table not found!</source>
        <translation>找不到表！</translation>
    </message>
    <message>
        <source>Column not found!</source>
        <translation>找不到列！</translation>
    </message>
</context>
<context>
    <name>ReportHeaderView</name>
    <message>
        <source>Save modified data before sort column?</source>
        <translation>排序列之前保存已修改的数据吗？</translation>
    </message>
    <message>
        <source>If you do not save, you cannot sort !</source>
        <translation>如果不保存，则无法排序！</translation>
    </message>
</context>
<context>
    <name>ReportSearchDialog</name>
    <message>
        <source>Search or Replace</source>
        <translation>搜索或替换</translation>
    </message>
    <message>
        <source>Search Content:</source>
        <translation>搜索内容：</translation>
    </message>
    <message>
        <source>Precise Search</source>
        <translation>精确搜索</translation>
    </message>
    <message>
        <source>Replace Content</source>
        <translation>替换内容</translation>
    </message>
    <message>
        <source>Replace all the Columns</source>
        <translation>替换所有列</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>全部替换</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ReportSpace</name>
    <message>
        <source>total</source>
        <translation>共</translation>
    </message>
    <message>
        <source>item</source>
        <translation>项</translation>
    </message>
    <message>
        <source>20 items/page</source>
        <translation>20 项/页</translation>
    </message>
    <message>
        <source>50 items/page</source>
        <translation>50 项/页</translation>
    </message>
    <message>
        <source>100 items/page</source>
        <translation>100 项/页</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>转到</translation>
    </message>
</context>
<context>
    <name>ReportTableView</name>
    <message>
        <source>All Supported Formats(*.bmp *.png *.jpg *.svg)</source>
        <translation>所有支持的格式(*.bmp *.png *.jpg *.svg)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Updata</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Generate card</source>
        <translation>生成卡片</translation>
    </message>
</context>
<context>
    <name>ResolutionSelectDialog</name>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>Define</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source> dpi</source>
        <translation> dpi</translation>
    </message>
    <message>
        <source>Range: 72~1200 dpi</source>
        <translation>范围：72~1200 dpi</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RotationPart</name>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
</context>
<context>
    <name>SINCardReaderInternal</name>
    <message>
        <source>Build recource manager fail.</source>
        <translation>创建资源管理器失败。</translation>
    </message>
    <message>
        <source>Cardreader not Exist.</source>
        <translation>读卡器不存在。</translation>
    </message>
    <message>
        <source>Cardreader disconnect fail.</source>
        <translation>读卡器断开失败。</translation>
    </message>
    <message>
        <source>Release resource Manager fail.</source>
        <translation>释放资源管理器失败。</translation>
    </message>
    <message>
        <source>Cardreader connect fail.</source>
        <translation>读卡器连接失败。</translation>
    </message>
    <message>
        <source>Read card fail.</source>
        <translation>读卡失败。</translation>
    </message>
    <message>
        <source>Data transmit fail.</source>
        <translation>数据传输失败。</translation>
    </message>
    <message>
        <source>Data begin Transaction fail.</source>
        <translation>数据开始事务失败。</translation>
    </message>
    <message>
        <source>Data end Transaction fail.</source>
        <translation>数据结束事务失败。</translation>
    </message>
    <message>
        <source>Unknow Error.</source>
        <translation>未知错误。</translation>
    </message>
    <message>
        <source>CardReaderLibraryInit fail!</source>
        <translation>读卡器库初始化失败！</translation>
    </message>
</context>
<context>
    <name>SalviaWidget</name>
    <message>
        <source>Health card read</source>
        <translation>社保卡读取</translation>
    </message>
    <message>
        <source>usb port:</source>
        <translation>USB端口：</translation>
    </message>
    <message>
        <source>Start read</source>
        <translation>开始读取</translation>
    </message>
    <message>
        <source>Stop read</source>
        <translation>停止读取</translation>
    </message>
</context>
<context>
    <name>SearchCardResultTopTip</name>
    <message>
        <source>Search Result</source>
        <translation>搜索结果</translation>
    </message>
    <message>
        <source>Not Found!</source>
        <translation>未找到！</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>背面</translation>
    </message>
</context>
<context>
    <name>Section2DComponent</name>
    <message>
        <source>2D component</source>
        <translation>二维码组件</translation>
    </message>
    <message>
        <source>type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>data</source>
        <translation>数据</translation>
    </message>
</context>
<context>
    <name>SectionAztecCode</name>
    <message>
        <source>Auto resize</source>
        <translation>自动调整大小</translation>
    </message>
    <message>
        <source>Adjust size to</source>
        <translation>调整大小为</translation>
    </message>
    <message>
        <source>Min Error Correction</source>
        <translation>最低纠错</translation>
    </message>
</context>
<context>
    <name>SectionDataMatrix</name>
    <message>
        <source>Adjust Size</source>
        <translation>调整大小</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Suppress rectangular symbols</source>
        <translation>禁止矩形符号</translation>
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
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>SectionEncoding</name>
    <message>
        <source>Encoding</source>
        <translation>编码</translation>
    </message>
</context>
<context>
    <name>SectionMicroPDF417</name>
    <message>
        <source>Row height</source>
        <translation>行高</translation>
    </message>
    <message>
        <source>Num. of data column</source>
        <translation>数据列数</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>SectionMicroQR</name>
    <message>
        <source>Auto resize</source>
        <translation>自动调整大小</translation>
    </message>
    <message>
        <source>Adjust size</source>
        <translation>调整大小</translation>
    </message>
    <message>
        <source>Add error correction</source>
        <translation>添加纠错</translation>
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
        <translation>四分之一</translation>
    </message>
</context>
<context>
    <name>SectionMsiPlessey</name>
    <message>
        <source>Check digit</source>
        <translation>校验位</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Mod 11</source>
        <translation>模 11</translation>
    </message>
</context>
<context>
    <name>SectionPDF417</name>
    <message>
        <source>Row height</source>
        <translation>行高</translation>
    </message>
    <message>
        <source>Num. of data column</source>
        <translation>数据列数</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Error Correction Capacity</source>
        <translation>纠错能力</translation>
    </message>
</context>
<context>
    <name>SectionQR</name>
    <message>
        <source>Auto resizing</source>
        <translation>自动调整大小</translation>
    </message>
    <message>
        <source>Adjust size</source>
        <translation>调整大小</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>纠错</translation>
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
        <translation>四分之一</translation>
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
        <translation>可读文本</translation>
    </message>
    <message>
        <source>font family</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>font size(pt)</source>
        <translation>字号(pt)</translation>
    </message>
</context>
<context>
    <name>SectionUPC</name>
    <message>
        <source>Guard bar size</source>
        <translation>保护条尺寸</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Language Setting</source>
        <translation>语言设置</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update to lastest version.</source>
        <translation>更新到最新版本。</translation>
    </message>
</context>
<context>
    <name>SignatureDlg</name>
    <message>
        <source>Signature Capture</source>
        <translation>签名采集</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Pen Pressure</source>
        <translation>笔压</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SqlConnectDialog</name>
    <message>
        <source>Database Connection Wizard...</source>
        <translation>数据库连接向导...</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; 上一步</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>下一步 &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Database Driver</source>
        <translation>数据库驱动</translation>
    </message>
    <message>
        <source>Please select the database driver that identifies your database connection.</source>
        <translation>请选择用于识别数据库连接的数据库驱动。</translation>
    </message>
    <message>
        <source>Datasource</source>
        <translation>数据源</translation>
    </message>
    <message>
        <source>Please set the database driver options that you wish to connect.</source>
        <translation>请设置要连接的数据库驱动选项。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Data Source Name is empty </source>
        <translation>数据源名称为空 </translation>
    </message>
    <message>
        <source>Server or Database is empty</source>
        <translation>服务器或数据库为空</translation>
    </message>
    <message>
        <source>Sqlite3 file empty</source>
        <translation>Sqlite3 文件为空</translation>
    </message>
    <message>
        <source>Sqlite3 file is not exist</source>
        <translation>Sqlite3 文件不存在</translation>
    </message>
    <message>
        <source>Microsoft Access file empty</source>
        <translation>Microsoft Access 文件为空</translation>
    </message>
    <message>
        <source>Microsoft Access file is not exist</source>
        <translation>Microsoft Access 文件不存在</translation>
    </message>
    <message>
        <source>Microsoft Excel file empty</source>
        <translation>Microsoft Excel 文件为空</translation>
    </message>
    <message>
        <source>Microsoft Excel file is not exist</source>
        <translation>Microsoft Excel 文件不存在</translation>
    </message>
</context>
<context>
    <name>SqlGetInfoFromUID</name>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Cannot Open Database File
Please Close Database File and Retry.</source>
        <translation>无法打开数据库文件
请关闭数据库文件后重试。</translation>
    </message>
</context>
<context>
    <name>SqlOLEDB</name>
    <message>
        <source>Ole db exception fault</source>
        <translation>OLE DB 异常错误</translation>
    </message>
    <message>
        <source>Please try the following.
.Disconnect other connections to the database file and close.
.Ensure database file attributes are not read-only.
.Save the extension of the Excel file,&apos;xlsx&apos; as &apos;xls&apos; format.
.Ensure that the database driver is installed correctly.</source>
        <translation>请尝试以下操作。
.断开与该数据库文件的其他连接并关闭。
.确保数据库文件属性不是只读。
.将Excel文件的扩展名&apos;xlsx&apos;另存为&apos;xls&apos;格式。
.确保数据库驱动已正确安装。</translation>
    </message>
    <message>
        <source>Please try the following.
.Disconnect other connections to the database file and close.
.Ensure database file attributes are not read-only.</source>
        <translation>请尝试以下操作。
.断开与该数据库文件的其他连接并关闭。
.确保数据库文件属性不是只读。</translation>
    </message>
    <message>
        <source>DataBase open fail.</source>
        <translation>数据库打开失败。</translation>
    </message>
    <message>
        <source>PrimaryKey record format error.</source>
        <translation>主键记录格式错误。</translation>
    </message>
</context>
<context>
    <name>SqlSettingMySQL</name>
    <message>
        <source>Connect infomation:</source>
        <translation>连接信息：</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>服务器：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>数据库：</translation>
    </message>
    <message>
        <source>Database Login infomation(Leave blank if empty):</source>
        <translation>数据库登录信息(无则留空)：</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>User password:</source>
        <translation>用户密码：</translation>
    </message>
</context>
<context>
    <name>SqlSettingODBC</name>
    <message>
        <source>User DSN</source>
        <translation>用户 DSN</translation>
    </message>
    <message>
        <source>System DSN</source>
        <translation>系统 DSN</translation>
    </message>
    <message>
        <source>File DSN</source>
        <translation>文件 DSN</translation>
    </message>
    <message>
        <source>Data Source:</source>
        <translation>数据源：</translation>
    </message>
    <message>
        <source>ODBC Datasource Administrator</source>
        <translation>ODBC 数据源管理器</translation>
    </message>
    <message>
        <source>Login infomation(Leave blank if empty)</source>
        <translation>登录信息(无则留空)</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>User Password:</source>
        <translation>用户密码：</translation>
    </message>
    <message>
        <source>Open DSN file</source>
        <translation>打开 DSN 文件</translation>
    </message>
    <message>
        <source>DSN File (*.DSN)</source>
        <translation>DSN 文件 (*.DSN)</translation>
    </message>
</context>
<context>
    <name>SqlSettingOLEDBACCESS</name>
    <message>
        <source>Select or enter the database file:</source>
        <translation>选择或输入数据库文件：</translation>
    </message>
    <message>
        <source>Access file:</source>
        <translation>Access 文件：</translation>
    </message>
    <message>
        <source>Enter the login information if necessary:</source>
        <translation>如有需要，请输入登录信息：</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>User password:</source>
        <translation>用户密码：</translation>
    </message>
    <message>
        <source>Select Microsoft Access file</source>
        <translation>选择 Microsoft Access 文件</translation>
    </message>
</context>
<context>
    <name>SqlSettingOLEDBSQLSERVER</name>
    <message>
        <source>Enter the database connect information:</source>
        <translation>输入数据库连接信息：</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>服务器：</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>数据库：</translation>
    </message>
    <message>
        <source>Enter the login information:</source>
        <translation>输入登录信息：</translation>
    </message>
    <message>
        <source>Windows Authentication</source>
        <translation>Windows 身份验证</translation>
    </message>
    <message>
        <source>SQL Server Authentication</source>
        <translation>SQL Server 身份验证</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
</context>
<context>
    <name>SqlSettingSqlite</name>
    <message>
        <source>Database file:</source>
        <translation>数据库文件：</translation>
    </message>
    <message>
        <source>Select Microsoft Excel file</source>
        <translation>选择 Microsoft Excel 文件</translation>
    </message>
    <message>
        <source>Select Sqlite3 file</source>
        <translation>选择 Sqlite3 文件</translation>
    </message>
</context>
<context>
    <name>SqlTypeWidget</name>
    <message>
        <source>If you use OLE-DB can not connect ACCESS, EXCEL,</source>
        <translation>如果使用 OLE-DB 无法连接 ACCESS、EXCEL，</translation>
    </message>
    <message>
        <source>please download and install AccessDatabaseEngine.exe</source>
        <translation>请下载并安装 AccessDatabaseEngine.exe</translation>
    </message>
    <message>
        <source>(Microsoft Access Database Engine 2010 Redistributable),</source>
        <translation>(Microsoft Access Database Engine 2010 Redistributable)，</translation>
    </message>
    <message>
        <source>Or use ODBC connection.</source>
        <translation>或者使用 ODBC 连接。</translation>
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
        <translation>卡片格式</translation>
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
        <translation>保存模板</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Save As Template</source>
        <translation>模板另存为</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Print Template</source>
        <translation>打印模板</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>新建模板</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>打开模板</translation>
    </message>
    <message>
        <source>Selector</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>1D Code</source>
        <translation>一维码</translation>
    </message>
    <message>
        <source>Barcode 1D</source>
        <translation>一维条码</translation>
    </message>
    <message>
        <source>2D Code</source>
        <translation>二维码</translation>
    </message>
    <message>
        <source>Barcode 2D</source>
        <translation>二维条码</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>DB Image</source>
        <translation>数据库图片</translation>
    </message>
    <message>
        <source>Database Image</source>
        <translation>数据库图片</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>Camera Capture</source>
        <translation>摄像头拍照</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>计数器</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>签名</translation>
    </message>
    <message>
        <source>Signature Capture</source>
        <translation>签名采集</translation>
    </message>
    <message>
        <source>Fp</source>
        <translation>指纹</translation>
    </message>
    <message>
        <source>Fingerprint Capture</source>
        <translation>指纹采集</translation>
    </message>
    <message>
        <source>UHF RFID</source>
        <translation>UHF RFID</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>Encoding Settings</source>
        <translation>编码设置</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>自适应</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
</context>
<context>
    <name>TabPageCardManagementHead</name>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Paste the card on the clipboard into the folder</source>
        <translation>将剪贴板上的卡片粘贴到文件夹</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>创建文件夹</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>删除文件夹</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>重命名文件夹</translation>
    </message>
    <message>
        <source>Export folder</source>
        <translation>导出文件夹</translation>
    </message>
    <message>
        <source>Create Template</source>
        <translation>创建模板</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>打开模板</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>删除模板</translation>
    </message>
    <message>
        <source>Rename Template </source>
        <translation>重命名模板 </translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation>重命名模板</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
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
        <translation>将更改保存到数据库</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Refresh Local Database</source>
        <translation>刷新本地数据库</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>表</translation>
    </message>
    <message>
        <source>More info table options</source>
        <translation>更多信息表选项</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Lock Table</source>
        <translation>锁定表</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>More column options</source>
        <translation>更多列选项</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>More row options</source>
        <translation>更多行选项</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Find and replace</source>
        <translation>查找和替换</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Export Info</source>
        <translation>导出信息</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Import Info</source>
        <translation>导入信息</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Connect Database</source>
        <translation>连接数据库</translation>
    </message>
    <message>
        <source>Refresh External Database</source>
        <translation>刷新外部数据库</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>UnLock Table</source>
        <translation>解锁表</translation>
    </message>
</context>
<context>
    <name>TabPageSystemSettings</name>
    <message>
        <source>System setting</source>
        <translation>系统设置</translation>
    </message>
    <message>
        <source>Here you can do some user preferences on the system</source>
        <translation>在这里可以对系统进行一些用户偏好设置</translation>
    </message>
</context>
<context>
    <name>TempFolderWidget</name>
    <message>
        <source>Folders:</source>
        <translation>文件夹：</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
</context>
<context>
    <name>TextCounterPart</name>
    <message>
        <source>Value should not be larger than Max value.</source>
        <translation>值不应大于最大值。</translation>
    </message>
    <message>
        <source>Value should not be smaller than Min value.</source>
        <translation>值不应小于最小值。</translation>
    </message>
    <message>
        <source>Min value should not be larger than Max value.</source>
        <translation>最小值不应大于最大值。</translation>
    </message>
    <message>
        <source>Max value should not be smaller than Min value.</source>
        <translation>最大值不应小于最小值。</translation>
    </message>
</context>
<context>
    <name>TextPopupWidget</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Please Enter Text</source>
        <translation>请输入文本</translation>
    </message>
    <message>
        <source>Please Enter Barcode Data</source>
        <translation>请输入条码数据</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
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
        <translation>打印保存</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>新建卡片</translation>
    </message>
    <message>
        <source>Design Save</source>
        <translation>设计保存</translation>
    </message>
    <message>
        <source>Save Design Card</source>
        <translation>保存设计卡片</translation>
    </message>
    <message>
        <source>New Table</source>
        <translation>新建表</translation>
    </message>
    <message>
        <source>Save Database</source>
        <translation>保存数据库</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>保存表</translation>
    </message>
    <message>
        <source>Refresh Database</source>
        <translation>刷新数据库</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Switch Language</source>
        <translation>切换语言</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>关于我们</translation>
    </message>
    <message>
        <source>Help Document</source>
        <translation>帮助文档</translation>
    </message>
    <message>
        <source>Custom Quick Toolbar</source>
        <translation>自定义快速工具栏</translation>
    </message>
    <message>
        <source>Customize toolbar</source>
        <translation>自定义工具栏</translation>
    </message>
</context>
<context>
    <name>ToolBarMenu</name>
    <message>
        <source>Create Table</source>
        <translation>创建表</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>复制表</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>删除表</translation>
    </message>
    <message>
        <source>Rename Table</source>
        <translation>重命名表</translation>
    </message>
    <message>
        <source>Create Row</source>
        <translation>创建行</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>删除行</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Paste Row</source>
        <translation>粘贴行</translation>
    </message>
    <message>
        <source>Create Column</source>
        <translation>创建列</translation>
    </message>
    <message>
        <source>Modify Column</source>
        <translation>修改列</translation>
    </message>
    <message>
        <source>Delete Column</source>
        <translation>删除列</translation>
    </message>
</context>
<context>
    <name>TopLeftCheckBoxMask</name>
    <message>
        <source>Press the Alt key to cancel multiple selections</source>
        <translation>按 Alt 键取消多选</translation>
    </message>
</context>
<context>
    <name>TopazSignatureDlg</name>
    <message>
        <source>Signature Capture</source>
        <translation>签名采集</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>pen width:</source>
        <translation>笔宽：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TypographyPart</name>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>char. spacing(%)</source>
        <translation>字符间距(%)</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>对齐</translation>
    </message>
    <message>
        <source>Font Fmly</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>font size(pt)</source>
        <translation>字号(pt)</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>间距</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>绝对值</translation>
    </message>
    <message>
        <source>word spacing(mm)</source>
        <translation>字间距(mm)</translation>
    </message>
    <message>
        <source>stretch</source>
        <translation>拉伸</translation>
    </message>
    <message>
        <source>Single Line</source>
        <translation>单行</translation>
    </message>
    <message>
        <source>Keep Aspect</source>
        <translation>保持纵横比</translation>
    </message>
    <message>
        <source>Multi-line</source>
        <translation>多行</translation>
    </message>
    <message>
        <source>Word wrap</source>
        <translation>自动换行</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Cap.</source>
        <translation>大小写</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>大写</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <translation>小写</translation>
    </message>
    <message>
        <source>SmallCaps</source>
        <translation>小型大写</translation>
    </message>
    <message>
        <source>Capitalize Word</source>
        <translation>单词首字母大写</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Original output</source>
        <translation>原样输出</translation>
    </message>
    <message>
        <source>Pinyin output</source>
        <translation>拼音输出</translation>
    </message>
    <message>
        <source>char. spacing(mm)</source>
        <translation>字符间距(mm)</translation>
    </message>
</context>
<context>
    <name>UHFDirectWorker</name>
    <message>
        <source>Printer is busy.</source>
        <translation>打印机忙。</translation>
    </message>
    <message>
        <source>No available tag.</source>
        <translation>没有可用的标签。</translation>
    </message>
    <message>
        <source>read EPC error. the error code is: 0x</source>
        <translation>读取EPC错误。错误代码为：0x</translation>
    </message>
    <message>
        <source>read User data error. the error code is: 0x</source>
        <translation>读取用户数据错误。错误代码为：0x</translation>
    </message>
    <message>
        <source>write EPC error. the error code is: 0x</source>
        <translation>写入EPC错误。错误代码为：0x</translation>
    </message>
    <message>
        <source>write USER data error. the error code is: 0x</source>
        <translation>写入用户数据错误。错误代码为：0x</translation>
    </message>
    <message>
        <source>read TID data error. the error code is: 0x</source>
        <translation>读取TID数据错误。错误代码为：0x</translation>
    </message>
    <message>
        <source>read Kill-password error. the error code is: 0x</source>
        <translation>读取销毁密码错误。错误代码为：0x</translation>
    </message>
    <message>
        <source>read Access-password error. the error code is: 0x</source>
        <translation>读取访问密码错误。错误代码为：0x</translation>
    </message>
    <message>
        <source>password length should be 4.</source>
        <translation>密码长度应为 4。</translation>
    </message>
    <message>
        <source>write Kill-password error. the error code is: 0x</source>
        <translation>写入销毁密码错误。错误代码为：0x</translation>
    </message>
    <message>
        <source>write Access-password error. the error code is: 0x</source>
        <translation>写入访问密码错误。错误代码为：0x</translation>
    </message>
    <message>
        <source>password error.</source>
        <translation>密码错误。</translation>
    </message>
    <message>
        <source>password should not be 0x00000000.</source>
        <translation>密码不应为 0x00000000。</translation>
    </message>
    <message>
        <source>Kill Tag error. the error code is: 0x</source>
        <translation>销毁标签错误。错误代码为：0x</translation>
    </message>
    <message>
        <source>Open Port Error.</source>
        <translation>打开端口错误。</translation>
    </message>
    <message>
        <source>insert card error.</source>
        <translation>进卡错误。</translation>
    </message>
    <message>
        <source>eject card error.</source>
        <translation>出卡错误。</translation>
    </message>
    <message>
        <source>get read power error.</source>
        <translation>获取读功率错误。</translation>
    </message>
    <message>
        <source>get write power error.</source>
        <translation>获取写功率错误。</translation>
    </message>
    <message>
        <source>get region error.</source>
        <translation>获取区域错误。</translation>
    </message>
    <message>
        <source>set read power error.</source>
        <translation>设置读功率错误。</translation>
    </message>
    <message>
        <source>set write power error.</source>
        <translation>设置写功率错误。</translation>
    </message>
    <message>
        <source>set region error.</source>
        <translation>设置区域错误。</translation>
    </message>
    <message>
        <source>The printer does not answer.</source>
        <translation>打印机没有响应。</translation>
    </message>
</context>
<context>
    <name>UHFEraseWorker</name>
    <message>
        <source>Printer is busy.</source>
        <translation>打印机忙。</translation>
    </message>
    <message>
        <source>No available tag.</source>
        <translation>没有可用的标签。</translation>
    </message>
    <message>
        <source>read EPC error. the error code is: 0x</source>
        <translation>读取EPC错误。错误代码为：0x</translation>
    </message>
    <message>
        <source>read User data error. the error code is: 0x</source>
        <translation>读取用户数据错误。错误代码为：0x</translation>
    </message>
    <message>
        <source>write EPC error. the error code is: 0x</source>
        <translation>写入EPC错误。错误代码为：0x</translation>
    </message>
    <message>
        <source>write USER data error. the error code is: 0x</source>
        <translation>写入用户数据错误。错误代码为：0x</translation>
    </message>
    <message>
        <source>read TID data error. the error code is: 0x</source>
        <translation>读取TID数据错误。错误代码为：0x</translation>
    </message>
    <message>
        <source>read Kill-password error. the error code is: 0x</source>
        <translation>读取销毁密码错误。错误代码为：0x</translation>
    </message>
    <message>
        <source>read Access-password error. the error code is: 0x</source>
        <translation>读取访问密码错误。错误代码为：0x</translation>
    </message>
    <message>
        <source>password length should be 4.</source>
        <translation>密码长度应为 4。</translation>
    </message>
    <message>
        <source>write Kill-password error. the error code is: 0x</source>
        <translation>写入销毁密码错误。错误代码为：0x</translation>
    </message>
    <message>
        <source>write Access-password error. the error code is: 0x</source>
        <translation>写入访问密码错误。错误代码为：0x</translation>
    </message>
    <message>
        <source>password error.</source>
        <translation>密码错误。</translation>
    </message>
    <message>
        <source>password should not be 0x00000000.</source>
        <translation>密码不应为 0x00000000。</translation>
    </message>
    <message>
        <source>Kill Tag error. the error code is: 0x</source>
        <translation>销毁标签错误。错误代码为：0x</translation>
    </message>
    <message>
        <source>Open Port Error.</source>
        <translation>打开端口错误。</translation>
    </message>
    <message>
        <source>Open HID Interface Error.</source>
        <translation>打开 HID 接口错误。</translation>
    </message>
    <message>
        <source>No Reader Device.</source>
        <translation>没有读写器设备。</translation>
    </message>
    <message>
        <source>insert card error.</source>
        <translation>进卡错误。</translation>
    </message>
    <message>
        <source>eject card error.</source>
        <translation>出卡错误。</translation>
    </message>
    <message>
        <source>get read power error.</source>
        <translation>获取读功率错误。</translation>
    </message>
    <message>
        <source>get write power error.</source>
        <translation>获取写功率错误。</translation>
    </message>
    <message>
        <source>get region error.</source>
        <translation>获取区域错误。</translation>
    </message>
    <message>
        <source>set read power error.</source>
        <translation>设置读功率错误。</translation>
    </message>
    <message>
        <source>set write power.</source>
        <translation>设置写功率。</translation>
    </message>
    <message>
        <source>set region error.</source>
        <translation>设置区域错误。</translation>
    </message>
    <message>
        <source>The printer does not answer.</source>
        <translation>打印机没有响应。</translation>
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
        <translation>打开</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Lock Permanently</source>
        <translation>永久锁定</translation>
    </message>
    <message>
        <source>UnLock Permanently</source>
        <translation>永久解锁</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Tag Content</source>
        <translation>标签内容</translation>
    </message>
    <message>
        <source>Access control</source>
        <translation>访问控制</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Printer: </source>
        <translation>打印机： </translation>
    </message>
    <message>
        <source>Device Status: </source>
        <translation>设备状态： </translation>
    </message>
    <message>
        <source>Insert card to read</source>
        <translation>进卡读取</translation>
    </message>
    <message>
        <source>Insert card to print</source>
        <translation>进卡打印</translation>
    </message>
    <message>
        <source>Insert card</source>
        <translation>进卡</translation>
    </message>
    <message>
        <source>Eject card</source>
        <translation>出卡</translation>
    </message>
    <message>
        <source>Tag Status:</source>
        <translation>标签状态：</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>区域：</translation>
    </message>
    <message>
        <source>Read Power: </source>
        <translation>读功率： </translation>
    </message>
    <message>
        <source>Write Power: </source>
        <translation>写功率： </translation>
    </message>
    <message>
        <source>Write according to the starting address:</source>
        <translation>按起始地址写入：</translation>
    </message>
    <message>
        <source>(Block size: 16 bits)</source>
        <translation>(块大小：16 位)</translation>
    </message>
    <message>
        <source>read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>区：</translation>
    </message>
    <message>
        <source>TID: </source>
        <translation>TID： </translation>
    </message>
    <message>
        <source>Access Pwd: </source>
        <translation>访问密码： </translation>
    </message>
    <message>
        <source>Kill Pwd: </source>
        <translation>销毁密码： </translation>
    </message>
    <message>
        <source>Epc Block:</source>
        <translation>EPC 区块：</translation>
    </message>
    <message>
        <source>User Block:</source>
        <translation>用户区块：</translation>
    </message>
    <message>
        <source>TID Block:</source>
        <translation>TID 区块：</translation>
    </message>
    <message>
        <source>Access Block:</source>
        <translation>访问区块：</translation>
    </message>
    <message>
        <source>Kill Block:</source>
        <translation>销毁区块：</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Format: </source>
        <translation>格式： </translation>
    </message>
    <message>
        <source>Datetime: </source>
        <translation>日期时间： </translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Value: </source>
        <translation>值： </translation>
    </message>
    <message>
        <source>Digit Num: </source>
        <translation>位数： </translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>Preview: </source>
        <translation>预览： </translation>
    </message>
    <message>
        <source>Table: </source>
        <translation>表： </translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>列： </translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>日期时间</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>计数器</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>数据库</translation>
    </message>
    <message>
        <source>Print failure card</source>
        <translation>打印失败的卡片</translation>
    </message>
    <message>
        <source>Display log file</source>
        <translation>显示日志文件</translation>
    </message>
    <message>
        <source>Please create a UHF RFID object from the top toolbar first. </source>
        <translation>请先从顶部工具栏创建 UHF RFID 对象。 </translation>
    </message>
    <message>
        <source>The printer is busy with a print job.</source>
        <translation>打印机正忙于打印任务。</translation>
    </message>
    <message>
        <source>Operation Success</source>
        <translation>操作成功</translation>
    </message>
    <message>
        <source>Card is in position.</source>
        <translation>卡片已到位。</translation>
    </message>
    <message>
        <source>Card container is empty.</source>
        <translation>卡盒为空。</translation>
    </message>
    <message>
        <source>Insert card error.</source>
        <translation>进卡错误。</translation>
    </message>
    <message>
        <source>There is no card.</source>
        <translation>没有卡片。</translation>
    </message>
    <message>
        <source>Eject card error.</source>
        <translation>出卡错误。</translation>
    </message>
    <message>
        <source>Please create a UHF object from the advanced tool first. </source>
        <translation>请先从高级工具创建 UHF 对象。 </translation>
    </message>
    <message>
        <source>No Reader Device.</source>
        <translation>没有读写器设备。</translation>
    </message>
    <message>
        <source>Please select at least one area to write.</source>
        <translation>请至少选择一个要写入的区。</translation>
    </message>
    <message>
        <source>Need to enter an integer multiple of 16.</source>
        <translation>需要输入 16 的整数倍。</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>类型： </translation>
    </message>
    <message>
        <source>Content: </source>
        <translation>内容： </translation>
    </message>
    <message>
        <source>Please enter the Access password</source>
        <translation>请输入访问密码</translation>
    </message>
    <message>
        <source>A counter of more than %1 digits does not fit the memory bank.</source>
        <translation>超过 %1 位的计数器无法写入该存储区。</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>No available reader.</source>
        <translation>没有可用的读卡器。</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>hex</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <source>text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>EPC</source>
        <translation>EPC</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>用户区</translation>
    </message>
    <message>
        <source>Kill password</source>
        <translation>Kill 密码</translation>
    </message>
    <message>
        <source>Access password</source>
        <translation>访问密码</translation>
    </message>
    <message>
        <source>EPC hex data</source>
        <translation>EPC 十六进制数据</translation>
    </message>
    <message>
        <source>User hex data</source>
        <translation>用户十六进制数据</translation>
    </message>
    <message>
        <source>The UHF object keeps its earlier data.</source>
        <translation>UHF 对象保留原有数据。</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1为空。</translation>
    </message>
</context>
<context>
    <name>UltraLightDlg</name>
    <message>
        <source>Page:</source>
        <translation>页：</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>数据：</translation>
    </message>
    <message>
        <source>Move To Encoder</source>
        <translation>移至编码器</translation>
    </message>
    <message>
        <source>Eject Card</source>
        <translation>出卡</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Invalid Page Number.</source>
        <translation>页号无效。</translation>
    </message>
    <message>
        <source>No Available Card.</source>
        <translation>没有可用的卡片。</translation>
    </message>
    <message>
        <source>Read Page Error!</source>
        <translation>读取页错误！</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Page %1 holds lock or one-time bits: bits set there can never be cleared. Write it?</source>
        <translation>第 %1 页含有锁定位或一次性位：这些位一旦置位将永远无法清除。是否写入？</translation>
    </message>
    <message>
        <source>Write Page Error!</source>
        <translation>写入页错误！</translation>
    </message>
    <message>
        <source>Data: byte %1 holds one digit; type both digits of it, or leave it empty.</source>
        <translation>数据：第 %1 个字节只有一位数字；请输入它的两位数字，或将其留空。</translation>
    </message>
    <message>
        <source>Data: byte %1 is empty while a later byte is typed; fill it, or empty the bytes after it.</source>
        <translation>数据：第 %1 个字节为空，但其后的字节已输入；请填写它，或清空其后的字节。</translation>
    </message>
    <message>
        <source>Data is empty: type the bytes of the page.</source>
        <translation>数据为空：请输入该页的字节。</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>New Version Found</source>
        <translation>发现新版本</translation>
    </message>
    <message>
        <source>Version Info:</source>
        <translation>版本信息：</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Do not remind at next time.</source>
        <translation>下次不再提醒。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Checking ...</source>
        <translation>正在检查 ...</translation>
    </message>
    <message>
        <source>PL is up to date.</source>
        <translation>PL 已是最新版本。</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>操作已取消</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>连接超时</translation>
    </message>
    <message>
        <source>Update Package is broken.</source>
        <translation>更新包已损坏。</translation>
    </message>
    <message>
        <source>Please check network connection.</source>
        <translation>请检查网络连接。</translation>
    </message>
</context>
<context>
    <name>UpdateEmpInfoDialog</name>
    <message>
        <source>Edit ID</source>
        <translation>编辑ID</translation>
    </message>
    <message>
        <source>Employee Name:</source>
        <translation>员工姓名：</translation>
    </message>
    <message>
        <source>Employee Department:</source>
        <translation>员工部门：</translation>
    </message>
    <message>
        <source>Employee ID:</source>
        <translation>员工编号：</translation>
    </message>
    <message>
        <source>Camera Path:</source>
        <translation>相机路径：</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>打开...</translation>
    </message>
    <message>
        <source>Manage Path:</source>
        <translation>管理路径：</translation>
    </message>
    <message>
        <source>Personal Path( If not From Camera ):</source>
        <translation>个人路径(若不是来自相机)：</translation>
    </message>
    <message>
        <source>crop</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>Save The Print Info to CSV file</source>
        <translation>将打印信息保存到 CSV 文件</translation>
    </message>
    <message>
        <source>Read Card</source>
        <translation>读卡</translation>
    </message>
    <message>
        <source>Get Image</source>
        <translation>获取图片</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Set Get Directory</source>
        <translation>设置获取目录</translation>
    </message>
    <message>
        <source>Set Save Directory</source>
        <translation>设置保存目录</translation>
    </message>
    <message>
        <source>Select a Directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Encoder Unavailabe!</source>
        <translation>编码器不可用！</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Employee ID not allow empty</source>
        <translation>员工编号不能为空</translation>
    </message>
    <message>
        <source>No Available Card!</source>
        <translation>没有可用的卡片！</translation>
    </message>
    <message>
        <source>employeeData.xls does not exist</source>
        <translation>employeeData.xls 不存在</translation>
    </message>
    <message>
        <source>Employee Not Found</source>
        <translation>未找到员工</translation>
    </message>
    <message>
        <source>Multi Employee Refer to the Same UID</source>
        <translation>多名员工对应同一个 UID</translation>
    </message>
    <message>
        <source>Empty ID</source>
        <translation>ID为空</translation>
    </message>
    <message>
        <source>Please Select a Directory to Get Photo!</source>
        <translation>请选择获取照片的目录！</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot name a photo file.</source>
        <translation>&quot;%1&quot; 不能作为照片文件名。</translation>
    </message>
    <message>
        <source>Please Select Photo Source Directory and Photo Storage Directory!</source>
        <translation>请选择照片来源目录和照片存储目录！</translation>
    </message>
    <message>
        <source>No Available Photo in Camera Directory</source>
        <translation>相机目录中没有可用的照片</translation>
    </message>
    <message>
        <source>Invalid Information!</source>
        <translation>信息无效！</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot name a photo file. The photo is not saved.</source>
        <translation>&quot;%1&quot; 不能作为照片文件名。照片未保存。</translation>
    </message>
    <message>
        <source>No Photo Storage Directory. The photo is not saved.</source>
        <translation>没有照片存储目录。照片未保存。</translation>
    </message>
    <message>
        <source>Cannot save the photo to %1</source>
        <translation>无法将照片保存到 %1</translation>
    </message>
    <message>
        <source>Cannot Create a Print Record
Please Close Record File and Retry.</source>
        <translation>无法创建打印记录
请关闭记录文件后重试。</translation>
    </message>
</context>
<context>
    <name>ViewFinder</name>
    <message>
        <source>No Available Camera.</source>
        <translation>没有可用的摄像头。</translation>
    </message>
    <message>
        <source>Camera Error: </source>
        <translation>摄像头错误： </translation>
    </message>
    <message>
        <source>Face Detect Library Missing</source>
        <translation>缺少人脸检测库</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>WaitProgressDlg</name>
    <message>
        <source>Handling ...</source>
        <translation>处理中 ...</translation>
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
        <translation>所有支持的格式(*.bmp *.png *.jpg *jpeg *.svg *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Please Browse Image</source>
        <translation>请浏览图片</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>This feature only supports Topaz and Wacom devices.
Please download and install the current device SDK.</source>
        <translation>此功能仅支持 Topaz 和 Wacom 设备。
请下载并安装当前设备的 SDK。</translation>
    </message>
    <message>
        <source>Download Topaz SDK</source>
        <translation>下载 Topaz SDK</translation>
    </message>
    <message>
        <source>Download Wacom Driver</source>
        <translation>下载 Wacom 驱动</translation>
    </message>
    <message>
        <source>This feature only supports Topaz devices.
Please download and install the current device SDK.</source>
        <translation>此功能仅支持 Topaz 设备。
请下载并安装当前设备的 SDK。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>No fingerprint image detected!</source>
        <translation>未检测到指纹图像！</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read as a picture.
Please choose a BMP, PNG, JPG, SVG or TIFF image.</source>
        <translation>无法将文件“%1”读取为图片。
请选择 BMP、PNG、JPG、SVG 或 TIFF 图像。</translation>
    </message>
</context>
</TS>
