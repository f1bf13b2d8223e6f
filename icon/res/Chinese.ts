<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
    <context>
        <name>AboutDialogView</name>
        <message>
            <source>About</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tivora Printer Firmware Upgrade Tool</source>
            <translation type="unfinished">Tivora 打印机固件升级工具</translation>
        </message>
        <message>
            <source>Tool version:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware version No.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>User License Agreement</source>
            <translation type="unfinished">用户许可协议</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation type="unfinished">隐私政策</translation>
        </message>
        <message>
            <source>Keep your printers on current firmware. All rights reserved.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CheckBoxHeader</name>
        <message>
            <source>Select all on this page</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CustomMsgBoxDlg</name>
        <message>
            <source>Tips</source>
            <translation>提示</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>DialogFrame</name>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
    </context>
    <context>
        <name>FWInformation</name>
        <message>
            <source>Version info.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>FirmwareDetection</name>
        <message>
            <source>The upgrade service could not be reached for %1 printer(s).</source>
            <translation>有 %1 台打印机无法连接升级服务。</translation>
        </message>
        <message>
            <source>%1 printer(s) have no newer firmware.</source>
            <translation>%1 台打印机没有更新的固件。</translation>
        </message>
        <message>
            <source>The upgrade service refused %1 printer(s): %2</source>
            <translation>升级服务拒绝了 %1 台打印机：%2</translation>
        </message>
    </context>
    <context>
        <name>PrintSearchDialog</name>
        <message>
            <source>Searching...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>PrinterRegistry</name>
        <message>
            <source>Loading now...</source>
            <translation>正在加载...</translation>
        </message>
    </context>
    <context>
        <name>PrinterStatus</name>
        <message>
            <source>No USB connection</source>
            <translation>USB 未连接</translation>
        </message>
        <message>
            <source>No network</source>
            <translation>无网络</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>就绪</translation>
        </message>
        <message>
            <source>Sleep</source>
            <translation>睡眠</translation>
        </message>
        <message>
            <source>Initializing</source>
            <translation>初始化中</translation>
        </message>
        <message>
            <source>Warming Up</source>
            <translation>预热中</translation>
        </message>
        <message>
            <source>Printing</source>
            <translation>打印中</translation>
        </message>
        <message>
            <source>Crit (int) err</source>
            <translation>严重（内部）错误</translation>
        </message>
        <message>
            <source>Front cover open</source>
            <translation>前盖打开</translation>
        </message>
        <message>
            <source>Rear cover open</source>
            <translation>后盖打开</translation>
        </message>
        <message>
            <source>Cartridge not installed</source>
            <translation>未安装硒鼓</translation>
        </message>
        <message>
            <source>Cartridge mismatched</source>
            <translation>硒鼓不匹配</translation>
        </message>
        <message>
            <source>Out of toner</source>
            <translation>碳粉用尽</translation>
        </message>
        <message>
            <source>Automatic feeder tray is out of paper</source>
            <translation>自动进纸盒缺纸</translation>
        </message>
        <message>
            <source>Manual feeder tray is out of paper</source>
            <translation>手动进纸盒缺纸</translation>
        </message>
        <message>
            <source>Feed Failed</source>
            <translation>进纸失败</translation>
        </message>
        <message>
            <source>Feed Jam</source>
            <translation>进纸卡纸</translation>
        </message>
        <message>
            <source>Middle Jam</source>
            <translation>中部卡纸</translation>
        </message>
        <message>
            <source>Exit Jam</source>
            <translation>出纸卡纸</translation>
        </message>
        <message>
            <source>Duplex unit jam</source>
            <translation>双面单元卡纸</translation>
        </message>
        <message>
            <source>Printing paper size mismatch error</source>
            <translation>打印纸张尺寸不匹配</translation>
        </message>
        <message>
            <source>Paper Unmatched</source>
            <translation>纸张不匹配</translation>
        </message>
        <message>
            <source>No drum</source>
            <translation>无感光鼓</translation>
        </message>
        <message>
            <source>Out of drum</source>
            <translation>感光鼓寿命已尽</translation>
        </message>
        <message>
            <source>Cancelling</source>
            <translation>正在取消</translation>
        </message>
        <message>
            <source>Duplex printing paper size mismatch error</source>
            <translation>双面打印纸张尺寸不匹配</translation>
        </message>
        <message>
            <source>Drum Units Mismat.</source>
            <translation>感光鼓不匹配</translation>
        </message>
        <message>
            <source>Low toner in cartridge</source>
            <translation>硒鼓碳粉不足</translation>
        </message>
        <message>
            <source>life of the drum unit will come to an end</source>
            <translation>感光鼓即将达到使用寿命</translation>
        </message>
        <message>
            <source>Toner remainder of toner cartridge is low and life of the drum unit will come to an end</source>
            <translation>碳粉余量不足，且感光鼓即将达到使用寿命</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>未知错误</translation>
        </message>
    </context>
    <context>
        <name>RegistryFile</name>
        <message>
            <source>print.ini was not saved: another program keeps it locked.</source>
            <translation>print.ini 未保存：另一个程序锁定了该文件。</translation>
        </message>
        <message>
            <source>print.ini was not saved: it cannot be read.</source>
            <translation>print.ini 未保存：无法读取该文件。</translation>
        </message>
        <message>
            <source>print.ini was not saved: no copy of it can be written in its folder.</source>
            <translation>print.ini 未保存：无法在其所在文件夹中写入副本。</translation>
        </message>
        <message>
            <source>print.ini was not saved: the changed settings cannot be written.</source>
            <translation>print.ini 未保存：无法写入更改后的设置。</translation>
        </message>
        <message>
            <source>print.ini was not saved: it cannot be replaced.</source>
            <translation>print.ini 未保存：无法替换该文件。</translation>
        </message>
    </context>
    <context>
        <name>SearchConfigView</name>
        <message>
            <source>Search for printers</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select search mode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>USB search</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IP search</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SNMPv1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SNMPv2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SNMPv3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SNMP search retry count</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SNMP search timeout time (seconds)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SNMPv1 community</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SNMPv2 community</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SNMPv3 user name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SNMPv3 password</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SNMPv3 private key</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IP address range search</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fixed IP search</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Range start part %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Range end part %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fixed address part %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OK</source>
            <translation type="unfinished">确定</translation>
        </message>
        <message>
            <source>Input</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Clear %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add Printer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select All</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Search</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Found printers</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please select at least one SNMP version</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please enter the correct IP address</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SNMPV1 configuration information cannot be empty</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SNMPV2 configuration information cannot be empty</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SNMPV3 configuration information cannot be empty</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The IP address you entered is out of range, and the maximum number of IPs supported is</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Printer Search</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Printer unavailable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No printer found</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No printer was added: the printer list file %1 was not found.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Configuration succeeded</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The maximum number of monitored printers has been reached. Please delete and try again!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Already existing printers</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Already exist, update or not?</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SearchResultDlg</name>
        <message>
            <source>Serial No.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SelectItem</name>
        <message>
            <source>Per page</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>UpgradeState</name>
        <message>
            <source>Upgradable</source>
            <translation>可升级</translation>
        </message>
        <message>
            <source>Upgrade failed</source>
            <translation>升级失败</translation>
        </message>
        <message>
            <source>Latest version</source>
            <translation>已是最新版本</translation>
        </message>
        <message>
            <source>Failed to upgrade</source>
            <translation>无法升级</translation>
        </message>
        <message>
            <source>Not detected</source>
            <translation>未检测</translation>
        </message>
        <message>
            <source>Unknown status</source>
            <translation>未知状态</translation>
        </message>
        <message>
            <source>Waiting for restart</source>
            <translation>等待重启</translation>
        </message>
    </context>
    <context>
        <name>UpgradeStatusView</name>
        <message>
            <source>Upgrade status filter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>All</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>UserLicenseDialog</name>
        <message>
            <source>I agree</source>
            <translation>我同意</translation>
        </message>
        <message>
            <source>User License Agreement</source>
            <translation>用户许可协议</translation>
        </message>
        <message>
            <source>and</source>
            <translation>和</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>隐私政策</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>下一步</translation>
        </message>
    </context>
    <context>
        <name>WorkbookExport</name>
        <message>
            <source>ID</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device model</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connect Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Serial No.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Current Version</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New version</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Upgrade status</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>choose Dir</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export succeeded</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The workbook %1 could not be saved: %2</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>loadingDialogForUpgrade</name>
        <message>
            <source>Upgrade progress</source>
            <translation>升级进度</translation>
        </message>
        <message>
            <source>Printers of this upgrade</source>
            <translation>本次升级的打印机</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Sending %1 %</source>
            <translation>正在发送 %1 %</translation>
        </message>
        <message>
            <source>Queued</source>
            <translation>排队中</translation>
        </message>
        <message>
            <source>Waiting for restart</source>
            <translation>等待重启</translation>
        </message>
        <message>
            <source>Downloading firmware, please keep the network connected...</source>
            <translation>正在下载固件，请保持网络连接...</translation>
        </message>
        <message>
            <source>Waiting for printers to restart... %1/%2</source>
            <translation>正在等待打印机重启... %1/%2</translation>
        </message>
        <message>
            <source>The printer being upgraded cannot be canceled. Printers waiting for upgrade will be canceled, and the cancellation may take a long time. Are you sure you want to cancel?</source>
            <translation>正在升级的打印机无法取消。等待升级的打印机将被取消，取消可能需要较长时间。确定要取消吗？</translation>
        </message>
        <message>
            <source>Canceling......</source>
            <translation>正在取消......</translation>
        </message>
    </context>
    <context>
        <name>loadingDialogView</name>
        <message>
            <source>Busy</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>mainView</name>
        <message>
            <source>Tivora Printer Firmware Upgrade Tool</source>
            <translation>Tivora 打印机固件升级工具</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>帮助</translation>
        </message>
        <message>
            <source>No content,</source>
            <translation>暂无内容，</translation>
        </message>
        <message>
            <source>Click "Search for Printers"</source>
            <translation>请点击“搜索打印机”</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the selected devices?</source>
            <translation>确定要删除所选设备吗？</translation>
        </message>
        <message>
            <source>Search for printers</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware detection</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>About</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Upgrade status</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Upgrade status filter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Del</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Upgrade</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Per page</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Strip</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>First page</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Previous page</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Next page</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Last page</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Page number</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Printers</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Total %1 item of data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No program to open the help document was found. The document is here: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware version No.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Version release time:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Changelog</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ID</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device model</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connect Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Serial No.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Current Version</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New version</source>
            <translation type="unfinished" />
        </message>
    </context>
</TS>
