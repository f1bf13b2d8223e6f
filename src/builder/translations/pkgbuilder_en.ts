<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>BuilderWindow</name>
    <message>
        <source>输入参数无效</source>
        <translation>Invalid input.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>写入密文数据%1；写入结构体数据%2
</source>
        <translation>Encrypted data written: %1 bytes; model record written: %2 bytes
</translation>
    </message>
    <message>
        <source>固件路径</source>
        <translation>Firmware path</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>合并文件路径</source>
        <translation>Program to append to</translation>
    </message>
    <message>
        <source>ModelName</source>
        <translation>Model name</translation>
    </message>
    <message>
        <source>VID（十六进制）</source>
        <translation>VID (hexadecimal)</translation>
    </message>
    <message>
        <source>PID(十六进制)</source>
        <translation>PID (hexadecimal)</translation>
    </message>
    <message>
        <source>FW_Size(十进制)</source>
        <translation>Firmware size (decimal)</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>ModelType</source>
        <translation>Model type</translation>
    </message>
    <message>
        <source>Printer Model List</source>
        <translation>Printer model list</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
</TS>