<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_TW">
<context>
    <name>BlendingTool</name>
    <message>
        <source>混色工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基準色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混色一</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混色二</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>漸進數量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>35</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>45</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雙混色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>包含基準色與混色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>以 OKLab 混色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在 OKLab 色彩空間中取漸進色，明暗變化較平均</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混色結果一</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混色結果二</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>確定存入色票</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>將混色結果存入目前色票</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>關閉</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorBlindnessTool</name>
    <message>
        <source>  色盲模擬工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>顏色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>種類</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所見顏色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>紅色盲</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>綠色盲</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>藍色盲</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>典型全色盲</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>紅色弱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>綠色弱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>藍色弱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>非典型全色盲</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圖片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>來源</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開啟圖檔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>輸出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>輸出圖檔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開始轉換</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轉換中.......</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>關閉</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContrastTool</name>
    <message>
        <source>對比度工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前景色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>背景色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前景文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目前色票匹配</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>與前景色對比度達到標準</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>與背景色對比度達到標準</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存入色票</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>將前景色與背景色存入色票</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>關閉</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageLayoutTool</name>
    <message>
        <source>  版面配色工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>標題文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選項 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選項 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選項 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>內容文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>強調文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下方文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拖曳目前顏色到預覽版面上可更換顏色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自動配色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>互補色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>類似色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同色相</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>對比色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>鮮明的</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>穩重的</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>明亮的</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暗的</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粉彩的</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>將結果存入目前色票</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>關閉</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RelatedColorsTool</name>
    <message>
        <source>相關色工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基準色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粗糙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>普通</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>細緻</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>偏離度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>類似色相</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>對比色相</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>相同色相</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>確定存入色票</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>將結果存入目前色票</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>關閉</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
