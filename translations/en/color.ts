<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_TW">
<context>
    <name>CodeTemplates</name>
    <message>
        <source>紅 0–255</source>
        <translation>red 0–255</translation>
    </message>
    <message>
        <source>綠 0–255</source>
        <translation>green 0–255</translation>
    </message>
    <message>
        <source>藍 0–255</source>
        <translation>blue 0–255</translation>
    </message>
    <message>
        <source>HTML 六位十六進位 (123456)</source>
        <translation>HTML, six hex digits (123456)</translation>
    </message>
    <message>
        <source>顏色整數 (紅 + 256 × 綠 + 65536 × 藍)</source>
        <translation>color as one integer (red + 256 × green + 65536 × blue)</translation>
    </message>
    <message>
        <source>HSB 色相 0–359</source>
        <translation>HSB hue 0–359</translation>
    </message>
    <message>
        <source>HSB 飽和度 0–100</source>
        <translation>HSB saturation 0–100</translation>
    </message>
    <message>
        <source>HSB 亮度 0–100</source>
        <translation>HSB brightness 0–100</translation>
    </message>
    <message>
        <source>HSL 色相 (度)</source>
        <translation>HSL hue (degrees)</translation>
    </message>
    <message>
        <source>HSL 飽和度 (%)</source>
        <translation>HSL saturation (%)</translation>
    </message>
    <message>
        <source>HSL 亮度 (%)</source>
        <translation>HSL lightness (%)</translation>
    </message>
    <message>
        <source>HWB 白度 (%)</source>
        <translation>HWB whiteness (%)</translation>
    </message>
    <message>
        <source>HWB 黑度 (%)</source>
        <translation>HWB blackness (%)</translation>
    </message>
    <message>
        <source>CIE Lab 亮度 0–100</source>
        <translation>CIE Lab lightness 0–100</translation>
    </message>
    <message>
        <source>CIE Lab a</source>
        <translation>CIE Lab a</translation>
    </message>
    <message>
        <source>CIE Lab b</source>
        <translation>CIE Lab b</translation>
    </message>
    <message>
        <source>CIE LCh 彩度</source>
        <translation>CIE LCh chroma</translation>
    </message>
    <message>
        <source>CIE LCh 色相 (度)</source>
        <translation>CIE LCh hue (degrees)</translation>
    </message>
    <message>
        <source>OKLab 亮度 0–1</source>
        <translation>OKLab lightness 0–1</translation>
    </message>
    <message>
        <source>OKLab a</source>
        <translation>OKLab a</translation>
    </message>
    <message>
        <source>OKLab b</source>
        <translation>OKLab b</translation>
    </message>
    <message>
        <source>OKLCH 彩度</source>
        <translation>OKLCH chroma</translation>
    </message>
    <message>
        <source>OKLCH 色相 (度)</source>
        <translation>OKLCH hue (degrees)</translation>
    </message>
    <message>
        <source>display-p3 紅 0–1</source>
        <translation>display-p3 red 0–1</translation>
    </message>
    <message>
        <source>display-p3 綠 0–1</source>
        <translation>display-p3 green 0–1</translation>
    </message>
    <message>
        <source>display-p3 藍 0–1</source>
        <translation>display-p3 blue 0–1</translation>
    </message>
    <message>
        <source>CIE XYZ (D65) X 0–1</source>
        <translation>CIE XYZ (D65) X 0–1</translation>
    </message>
    <message>
        <source>CIE XYZ (D65) Y 0–1</source>
        <translation>CIE XYZ (D65) Y 0–1</translation>
    </message>
    <message>
        <source>CIE XYZ (D65) Z 0–1</source>
        <translation>CIE XYZ (D65) Z 0–1</translation>
    </message>
</context>
</TS>
