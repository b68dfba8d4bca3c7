<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_TW">
<context>
    <name>HistoryInputBox</name>
    <message>
        <source>輸入</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>清除輸入紀錄</source>
        <translation>Clear typing history</translation>
    </message>
    <message>
        <source>確定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SetNameDialog</name>
    <message>
        <source>新增色票</source>
        <translation>New Swatch Set</translation>
    </message>
    <message>
        <source>色票名稱 :</source>
        <translation>Set name:</translation>
    </message>
    <message>
        <source>確定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SwatchFolderDialog</name>
    <message>
        <source>  色票目錄</source>
        <translation>Swatch Folders</translation>
    </message>
    <message>
        <source>增加目錄</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>刪除目錄</source>
        <translation>Delete folder</translation>
    </message>
    <message>
        <source>重新命名</source>
        <translation>Rename folder</translation>
    </message>
    <message>
        <source>確定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TypingHistory</name>
    <message>
        <source>輸入紀錄檔無法讀取，為免蓋掉其中的紀錄，不寫入：%1</source>
        <translation>The typing history file could not be read, so it is not written over: %1</translation>
    </message>
</context>
<context>
    <name>pigmora::HistoryInputBox</name>
    <message>
        <source>無法讀取輸入紀錄檔，為免蓋掉其中的紀錄，新的輸入不會存入紀錄：
%1</source>
        <translation>Cannot read the typing history file. So that its entries are not lost, new entries will not be saved in it:
%1</translation>
    </message>
    <message>
        <source>無法寫入輸入記錄檔：</source>
        <translation>Cannot write the typing history file:</translation>
    </message>
</context>
<context>
    <name>pigmora::SetNameDialog</name>
    <message>
        <source>重新命名色票</source>
        <translation>Rename Swatch Set</translation>
    </message>
    <message>
        <source>必須輸入檔名</source>
        <translation>Please enter a name.</translation>
    </message>
    <message>
        <source>色票名稱中不可包含換行、定位字元等控制字元</source>
        <translation>A set name cannot contain line breaks, tabs or other control characters.</translation>
    </message>
    <message>
        <source>色票名稱中不可包含 \/:*?&quot;&lt;&gt;|</source>
        <translation>A set name cannot contain \/:*?&quot;&lt;&gt;|</translation>
    </message>
    <message>
        <source>色票名稱太長，請改用較短的名稱</source>
        <translation>The set name is too long. Please choose a shorter name.</translation>
    </message>
    <message>
        <source>已有同名的資料夾，請換一個色票名稱：
%1</source>
        <translation>A folder already has this name. Please choose another set name:
%1</translation>
    </message>
    <message>
        <source>已有相同名稱，確定覆蓋嗎？</source>
        <translation>A set with this name already exists. Replace it?</translation>
    </message>
</context>
<context>
    <name>pigmora::SwatchFolderDialog</name>
    <message>
        <source>無法建立目錄：
%1</source>
        <translation>Cannot create the folder:
%1</translation>
    </message>
    <message>
        <source>刪除目錄將一併刪除子目錄及色票且無法還原
確定刪除目錄嗎？</source>
        <translation>Deleting a folder also deletes its subfolders and swatch sets, and cannot be undone.
Delete the folder?</translation>
    </message>
    <message>
        <source>無法刪除目錄：
%1</source>
        <translation>Cannot delete the folder:
%1</translation>
    </message>
    <message>
        <source>目錄名稱中不可包含 \/:*?&quot;&lt;&gt;|</source>
        <translation>A folder name cannot contain \/:*?&quot;&lt;&gt;|</translation>
    </message>
    <message>
        <source>目錄名稱太長</source>
        <translation>The folder name is too long.</translation>
    </message>
    <message>
        <source>目錄已存在</source>
        <translation>A folder with this name already exists.</translation>
    </message>
    <message>
        <source>無法重新命名目錄：
%1</source>
        <translation>Cannot rename the folder:
%1</translation>
    </message>
</context>
<context>
    <name>pigmora::SwatchListBox</name>
    <message>
        <source>色票 - 按住Ctrl 可拖曳項目</source>
        <translation>Swatches - hold Ctrl to drag items</translation>
    </message>
</context>
<context>
    <name>pigmora::SwatchListWidget</name>
    <message>
        <source>刪除選取      Delete</source>
        <translation>Delete Selected      Delete</translation>
    </message>
    <message>
        <source>清除全部</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>加入分隔線</source>
        <translation>Add Separator</translation>
    </message>
    <message>
        <source>加入文字</source>
        <translation>Add Caption</translation>
    </message>
    <message>
        <source>往上移      Ctrl+Up</source>
        <translation>Move Up      Ctrl+Up</translation>
    </message>
    <message>
        <source>往下移      Ctrl+Down</source>
        <translation>Move Down      Ctrl+Down</translation>
    </message>
    <message>
        <source>取消選取</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <source>刪除選取</source>
        <translation>Delete Selected</translation>
    </message>
    <message>
        <source>往上移</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>往下移</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <source>複製成圖片</source>
        <translation>Copy as Picture</translation>
    </message>
    <message>
        <source>無法寫入色票檔案：</source>
        <translation>Cannot write the swatch set file:</translation>
    </message>
    <message>
        <source>請輸入文字&#x3000;</source>
        <translation>Enter a caption:</translation>
    </message>
    <message>
        <source>刪除後可用「復原」(Ctrl+Z) 還原
確定刪除嗎？</source>
        <translation>Undo (Ctrl+Z) can bring it back.
Delete the selection?</translation>
    </message>
    <message>
        <source>刪除後無法還原
確定刪除嗎？</source>
        <translation>This cannot be undone.
Delete the selection?</translation>
    </message>
    <message>
        <source>清除全部後可用「復原」(Ctrl+Z) 還原
確定全部清除嗎？</source>
        <translation>Undo (Ctrl+Z) can bring them back.
Clear all items?</translation>
    </message>
    <message>
        <source>清除全部後無法還原
確定全部清除嗎？</source>
        <translation>This cannot be undone.
Clear all items?</translation>
    </message>
    <message>
        <source>色票太多，無法複製成圖片：
圖片高 %1 像素，剪貼簿最多只能放 %2 像素高的圖片</source>
        <translation>Too many swatches to copy as a picture:
the picture would be %1 pixels high, and the clipboard takes pictures up to %2 pixels high.</translation>
    </message>
</context>
</TS>
