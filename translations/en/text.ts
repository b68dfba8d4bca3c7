<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_TW">
<context>
    <name>IniFile</name>
    <message>
        <source>無法儲存設定：沒有檔名</source>
        <translation>Cannot save the settings: no file name</translation>
    </message>
    <message>
        <source>設定檔無法讀取，為免蓋掉其中的設定，不寫入：%1</source>
        <translation>The settings file could not be read; it is left unwritten so its settings are not lost: %1</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>無法寫入檔案</source>
        <translation>Cannot write the file</translation>
    </message>
    <message>
        <source>無法找到連結指向的檔案</source>
        <translation>Cannot find the file the link points to</translation>
    </message>
    <message>
        <source>資料夾不存在</source>
        <translation>The folder does not exist</translation>
    </message>
    <message>
        <source>不是資料夾</source>
        <translation>Not a folder</translation>
    </message>
    <message>
        <source>資料夾有防寫保護</source>
        <translation>The folder is write-protected</translation>
    </message>
    <message>
        <source>無法檢查檔案</source>
        <translation>Cannot check the file</translation>
    </message>
    <message>
        <source>不是一般檔案</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>檔案有防寫保護</source>
        <translation>The file is write-protected</translation>
    </message>
    <message>
        <source>無法在資料夾中建立暫存檔</source>
        <translation>Cannot create a temporary file in the folder</translation>
    </message>
    <message>
        <source>無法設定新檔案的權限</source>
        <translation>Cannot set the permissions of the new file</translation>
    </message>
    <message>
        <source>無法將檔案寫入磁碟</source>
        <translation>Cannot write the file to disk</translation>
    </message>
    <message>
        <source>無法取代檔案</source>
        <translation>Cannot replace the file</translation>
    </message>
    <message>
        <source>找不到檔案</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>不是一般檔案（可能是資料夾、具名管道或裝置）</source>
        <translation>Not a regular file (perhaps a folder, a named pipe or a device)</translation>
    </message>
    <message>
        <source>沒有讀取這個檔案的權限</source>
        <translation>No permission to read this file</translation>
    </message>
    <message>
        <source>檔案太大（超過 %1 MB），不予讀取</source>
        <translation>The file is too large (over %1 MB) to read</translation>
    </message>
    <message>
        <source>無法讀取檔案</source>
        <translation>Cannot read the file</translation>
    </message>
    <message>
        <source>找不到檔案或資料夾</source>
        <translation>No such file or folder</translation>
    </message>
    <message>
        <source>沒有權限</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>檔名太長</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>磁碟空間不足</source>
        <translation>Not enough disk space</translation>
    </message>
    <message>
        <source>超過磁碟配額</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>唯讀的檔案系統</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>這是一個資料夾</source>
        <translation>This is a folder</translation>
    </message>
    <message>
        <source>路徑中有一項不是資料夾</source>
        <translation>A part of the path is not a folder</translation>
    </message>
    <message>
        <source>已經存在</source>
        <translation>Already exists</translation>
    </message>
    <message>
        <source>資料夾不是空的</source>
        <translation>The folder is not empty</translation>
    </message>
    <message>
        <source>輸入輸出錯誤</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>不能在不同的磁碟之間移動</source>
        <translation>Cannot move between different disks</translation>
    </message>
    <message>
        <source>檔案正在使用中</source>
        <translation>The file is in use</translation>
    </message>
    <message>
        <source>開啟的檔案太多</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>連結的層數太多</source>
        <translation>Too many levels of links</translation>
    </message>
    <message>
        <source>記憶體不足</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>檔案太大</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>無效的名稱或引數</source>
        <translation>Invalid name or argument</translation>
    </message>
    <message>
        <source>系統錯誤 %1</source>
        <translation>System error %1</translation>
    </message>
</context>
</TS>
