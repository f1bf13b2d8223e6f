<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>CustomMsgBoxDlg</name>
        <message>
            <source>Tips</source>
            <translation>Подсказка</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>DialogFrame</name>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
    </context>
    <context>
        <name>PrinterRegistry</name>
        <message>
            <source>Loading now...</source>
            <translation>Загрузка...</translation>
        </message>
    </context>
    <context>
        <name>UpgradeState</name>
        <message>
            <source>Upgradable</source>
            <translation>Доступно обновление</translation>
        </message>
        <message>
            <source>Upgrade failed</source>
            <translation>Ошибка обновления</translation>
        </message>
        <message>
            <source>Latest version</source>
            <translation>Последняя версия</translation>
        </message>
        <message>
            <source>Failed to upgrade</source>
            <translation>Обновление невозможно</translation>
        </message>
        <message>
            <source>Not detected</source>
            <translation>Не проверено</translation>
        </message>
        <message>
            <source>Unknown status</source>
            <translation>Неизвестное состояние</translation>
        </message>
    </context>
    <context>
        <name>UserLicenseDialog</name>
        <message>
            <source>I agree</source>
            <translation>Я согласен</translation>
        </message>
        <message>
            <source>User License Agreement</source>
            <translation>Лицензионное соглашение</translation>
        </message>
        <message>
            <source>and</source>
            <translation>и</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>Политика конфиденциальности</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Далее</translation>
        </message>
    </context>
    <context>
        <name>mainView</name>
        <message>
            <source>Tivora Printer Firmware Upgrade Tool</source>
            <translation>Tivora – средство обновления прошивки принтеров</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Справка</translation>
        </message>
        <message>
            <source>No content,</source>
            <translation>Нет данных,</translation>
        </message>
        <message>
            <source>Click "Search for Printers"</source>
            <translation>нажмите «Поиск принтеров»</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the selected devices?</source>
            <translation>Удалить выбранные устройства?</translation>
        </message>
    </context>
</TS>
