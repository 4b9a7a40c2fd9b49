<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Glowmere</name>
    <message>
        <location filename="../src/bus/BusAdaptor.cpp" line="39"/>
        <source>The property %1 can only be read.</source>
        <translation>La propiedad %1 solo se puede leer.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="46"/>
        <source>%1 has no input source to switch.</source>
        <translation>%1 no tiene ninguna entrada que cambiar.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="52"/>
        <source>%1 has no input 0x%2.</source>
        <translation>%1 no tiene la entrada 0x%2.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="132"/>
        <source>A change in percent is a finite number.</source>
        <translation>Un cambio en por ciento es un número finito.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="177"/>
        <source>No display has the feature 0x%1.</source>
        <translation>Ninguna pantalla tiene la función 0x%1.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="248"/>
        <source>%1 does not know its input for this computer yet.</source>
        <translation>%1 aún no conoce su entrada para este equipo.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="252"/>
        <source>%1 is already returning to this computer.</source>
        <translation>%1 ya está volviendo a este equipo.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="262"/>
        <source>The return of %1 to this computer was replaced by another input choice.</source>
        <translation>La vuelta de %1 a este equipo se sustituyó por otra elección de entrada.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="270"/>
        <source>%1 did not return to this computer&apos;s input.</source>
        <translation>%1 no volvió a la entrada de este equipo.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="279"/>
        <source>%1 has no DDC/CI connection to read.</source>
        <translation>%1 no tiene ninguna conexión DDC/CI que leer.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="54"/>
        <source>%1 has no feature 0x%2.</source>
        <translation>%1 no tiene la función 0x%2.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="89"/>
        <source>%1 of %2 can only be read.</source>
        <translation>%1 de %2 solo se puede leer.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="101"/>
        <source>%1 is not one of the values of %2 on %3.</source>
        <translation>%1 no es uno de los valores de %2 en %3.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="106"/>
        <source>%1 is over the maximum %2 of %3 on %4.</source>
        <translation>%1 supera el máximo %2 de %3 en %4.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="128"/>
        <location filename="../src/bus/DisplayFeatures.cpp" line="155"/>
        <source>%1 of %2 is not a level; set one of its values instead.</source>
        <translation>%1 de %2 no es un nivel; elija uno de sus valores en su lugar.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="133"/>
        <source>The current %1 of %2 is not known yet.</source>
        <translation>Aún no se conoce el valor actual de %1 de %2.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="144"/>
        <source>%1 is not a percentage from 0 to 100.</source>
        <translation>%1 no es un porcentaje de 0 a 100.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayObject.cpp" line="29"/>
        <location filename="../src/model/ExternalDisplayInputs.cpp" line="72"/>
        <source>Input 0x</source>
        <translation>Entrada 0x</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayObject.cpp" line="147"/>
        <source>The control mode is one of &quot;automatic&quot;, &quot;ddc&quot; and &quot;software&quot;.</source>
        <translation>El modo de control es uno de &quot;automatic&quot;, &quot;ddc&quot; y &quot;software&quot;.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayObject.cpp" line="160"/>
        <source>%1 is no longer connected.</source>
        <translation>%1 ya no está conectado.</translation>
    </message>
    <message>
        <location filename="../src/bus/LinkedMethods.cpp" line="23"/>
        <source>%1 is outside the linked brightness&apos;s range of 0 to 1.</source>
        <translation>%1 está fuera del rango del brillo vinculado, de 0 a 1.</translation>
    </message>
    <message>
        <location filename="../src/bus/LinkedMethods.cpp" line="32"/>
        <source>%1 is still reading its settings; try again in a moment.</source>
        <translation>%1 todavía está leyendo sus ajustes; inténtelo de nuevo en un momento.</translation>
    </message>
    <message>
        <location filename="../src/bus/LinkedMethods.cpp" line="60"/>
        <location filename="../src/bus/RootObject.cpp" line="244"/>
        <source>%1 is not a change from -100 to 100 percent.</source>
        <translation>%1 no es un cambio de -100 a 100 por ciento.</translation>
    </message>
    <message>
        <location filename="../src/bus/PauseMethods.cpp" line="28"/>
        <source>A pause lasts an &quot;hour&quot;, until &quot;tomorrow&quot; or until &quot;resumed&quot;, not &quot;%1&quot;.</source>
        <translation>Una pausa dura &quot;hour&quot;, hasta &quot;tomorrow&quot; o hasta &quot;resumed&quot;, no &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="32"/>
        <source>It is gone.</source>
        <translation>Ya no existe.</translation>
    </message>
    <message>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="50"/>
        <source>%1 is of type %2, not %3.</source>
        <translation>%1 es de tipo %2, no %3.</translation>
    </message>
    <message>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="68"/>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="99"/>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="125"/>
        <source>No interface %1 here.</source>
        <translation>Aquí no hay ninguna interfaz %1.</translation>
    </message>
    <message>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="75"/>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="107"/>
        <source>No property %1 in %2.</source>
        <translation>No hay ninguna propiedad %1 en %2.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="149"/>
        <source>No display shows a brightness to link.</source>
        <translation>Ninguna pantalla muestra un brillo que vincular.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="155"/>
        <source>This computer has no built-in display to control.</source>
        <translation>Este equipo no tiene ninguna pantalla integrada que controlar.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="174"/>
        <source>The built-in brightness is a number from 0 to 1.</source>
        <translation>El brillo integrado es un número de 0 a 1.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="179"/>
        <source>%1 is outside the built-in brightness&apos;s range of 0 to 1.</source>
        <translation>%1 está fuera del rango del brillo integrado, de 0 a 1.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="184"/>
        <source>The built-in display&apos;s brightness can&apos;t be set.</source>
        <translation>No se puede ajustar el brillo de la pantalla integrada.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="197"/>
        <source>The linked brightness is a number from 0 to 1.</source>
        <translation>El brillo vinculado es un número de 0 a 1.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="209"/>
        <source>Glowmere is still starting.</source>
        <translation>Glowmere todavía se está iniciando.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="237"/>
        <source>&quot;%1&quot; is neither a feature&apos;s name nor a VCP code.</source>
        <translation>&quot;%1&quot; no es ni el nombre de una función ni un código VCP.</translation>
    </message>
    <message>
        <location filename="../src/bus/SceneMethods.cpp" line="42"/>
        <source>There is no scene &quot;%1&quot;.</source>
        <translation>No hay ninguna escena &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/bus/SceneMethods.cpp" line="64"/>
        <source>That name cannot be a scene&apos;s.</source>
        <translation>Ese nombre no puede ser el de una escena.</translation>
    </message>
    <message>
        <location filename="../src/bus/SceneMethods.cpp" line="71"/>
        <source>No display is connected to save a scene of.</source>
        <translation>No hay ninguna pantalla conectada de la que guardar una escena.</translation>
    </message>
    <message>
        <location filename="../src/bus/SceneMethods.cpp" line="76"/>
        <location filename="../src/ui/settings/SaveSceneDialog.cpp" line="79"/>
        <source>There are as many scenes as can be kept; delete one to save another.</source>
        <translation>Ya hay tantas escenas como se pueden guardar; elimine una para guardar otra.</translation>
    </message>
    <message>
        <location filename="../src/bus/StepMethods.cpp" line="65"/>
        <source>&quot;%1&quot; is neither &quot;up&quot; nor &quot;down&quot;.</source>
        <translation>&quot;%1&quot; no es ni &quot;up&quot; ni &quot;down&quot;.</translation>
    </message>
    <message>
        <location filename="../src/bus/StepMethods.cpp" line="68"/>
        <source>&quot;%1&quot; is neither &quot;pointer&quot; nor &quot;all&quot;.</source>
        <translation>&quot;%1&quot; no es ni &quot;pointer&quot; ni &quot;all&quot;.</translation>
    </message>
    <message>
        <location filename="../src/ctl/Ctl.cpp" line="71"/>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opción desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/Ctl.cpp" line="95"/>
        <source>unknown command &quot;%1&quot;</source>
        <translation>orden desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/Ctl.cpp" line="96"/>
        <source>wrong number of arguments for %1</source>
        <translation>número de argumentos incorrecto para %1</translation>
    </message>
    <message>
        <location filename="../src/ctl/Ctl.cpp" line="106"/>
        <source>there is no session bus to reach Glowmere on</source>
        <translation>no hay ningún bus de sesión por el que llegar a Glowmere</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlBus.cpp" line="21"/>
        <source>Glowmere is not running, and D-Bus could not start it.</source>
        <translation>Glowmere no se está ejecutando y D-Bus no pudo iniciarlo.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlBus.cpp" line="25"/>
        <source>That display is no longer connected.</source>
        <translation>Esa pantalla ya no está conectada.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlBus.cpp" line="30"/>
        <source>Glowmere did not answer in time.</source>
        <translation>Glowmere no respondió a tiempo.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlBus.cpp" line="77"/>
        <source>Glowmere gave an empty answer.</source>
        <translation>Glowmere dio una respuesta vacía.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="175"/>
        <source>skipped %1 %2: %3</source>
        <translation>omitido %1 %2: %3</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="182"/>
        <source>no display took it</source>
        <translation>ninguna pantalla lo aceptó</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="198"/>
        <source>%1 has no feature %2.</source>
        <translation>%1 no tiene la función %2.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="231"/>
        <location filename="../src/ctl/CtlCommands.cpp" line="326"/>
        <source>unknown feature &quot;%1&quot;</source>
        <translation>función desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="277"/>
        <source>output off</source>
        <translation>salida apagada</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="300"/>
        <source>&quot;%1&quot; is not a linked brightness: use 40%, +10% or 0.4</source>
        <translation>&quot;%1&quot; no es un brillo vinculado: use 40%, +10% o 0.4</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="319"/>
        <source>set takes DISPLAY FEATURE VALUE, or linked VALUE</source>
        <translation>set espera DISPLAY FEATURE VALUE, o linked VALUE</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="333"/>
        <source>&quot;%1&quot; is not a value: use 40, +10, -10, 40% or 0x11</source>
        <translation>&quot;%1&quot; no es un valor: use 40, +10, -10, 40% o 0x11</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="380"/>
        <source>%1 has no input &quot;%2&quot;.</source>
        <translation>%1 no tiene la entrada &quot;%2&quot;.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="406"/>
        <source>output is &quot;on&quot; or &quot;off&quot;, not &quot;%1&quot;</source>
        <translation>output es &quot;on&quot; u &quot;off&quot;, no &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="432"/>
        <source>%1 is back on this computer&apos;s input</source>
        <translation>%1 ha vuelto a la entrada de este equipo</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="460"/>
        <source>&quot;%1&quot; is not a brightness: use 70%, +10% or 0.7</source>
        <translation>&quot;%1&quot; no es un brillo: use 70%, +10% o 0.7</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="483"/>
        <source>scene takes list, apply NAME or save NAME</source>
        <translation>scene espera list, apply NAME o save NAME</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="522"/>
        <source>not connected, skipped: %1</source>
        <translation>no conectadas, omitidas: %1</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="549"/>
        <source>pause takes 1h, tomorrow, on or off, not &quot;%1&quot;</source>
        <translation>pause espera 1h, tomorrow, on u off, no &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="581"/>
        <source>sun takes --date YYYY-MM-DD and --at LAT,LON</source>
        <translation>sun espera --date YYYY-MM-DD y --at LAT,LON</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="605"/>
        <source>step takes up or down</source>
        <translation>step espera up o down</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="617"/>
        <source>step does not take &quot;%1&quot;</source>
        <translation>step no acepta &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlSelection.cpp" line="29"/>
        <source>No display matches &quot;%1&quot;.</source>
        <translation>Ninguna pantalla coincide con &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlSelection.cpp" line="40"/>
        <source>&quot;%1&quot; could mean more than one display: %2. Name one by its index or key, or use &quot;all&quot;.</source>
        <translation>&quot;%1&quot; podría referirse a más de una pantalla: %2. Indique una por su índice o su clave, o use &quot;all&quot;.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlSelection.cpp" line="64"/>
        <source>DISPLAY is empty: give an index from &quot;list&quot;, a key, a name or &quot;all&quot;</source>
        <translation>DISPLAY está vacío: indique un índice de &quot;list&quot;, una clave, un nombre o &quot;all&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlSelection.cpp" line="72"/>
        <source>There is no display to act on.</source>
        <translation>No hay ninguna pantalla sobre la que actuar.</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="23"/>
        <source>Native</source>
        <translation>Nativo</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="32"/>
        <source>User 1</source>
        <translation>Usuario 1</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="33"/>
        <source>User 2</source>
        <translation>Usuario 2</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="34"/>
        <source>User 3</source>
        <translation>Usuario 3</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="44"/>
        <source>No scaling</source>
        <translation>Sin escalado</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="45"/>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="46"/>
        <source>Max vertical</source>
        <translation>Máximo vertical</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="47"/>
        <source>Max horizontal</source>
        <translation>Máximo horizontal</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="48"/>
        <source>Max vertical, no distortion</source>
        <translation>Máximo vertical, sin distorsión</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="49"/>
        <source>Max horizontal, no distortion</source>
        <translation>Máximo horizontal, sin distorsión</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="51"/>
        <source>Non-linear</source>
        <translation>No lineal</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="57"/>
        <source>Muted</source>
        <translation>Silenciado</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="57"/>
        <source>Sound on</source>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="61"/>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="65"/>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="65"/>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="70"/>
        <source>Chinese (Trad.)</source>
        <translation>Chino (trad.)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="71"/>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="72"/>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="73"/>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="74"/>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="75"/>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="76"/>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="77"/>
        <source>Portuguese (PT)</source>
        <translation>Portugués (PT)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="78"/>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="79"/>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="80"/>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="81"/>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="82"/>
        <source>Chinese (Simpl.)</source>
        <translation>Chino (simpl.)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="83"/>
        <source>Portuguese (BR)</source>
        <translation>Portugués (BR)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="84"/>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="85"/>
        <source>Bulgarian</source>
        <translation>Búlgaro</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="86"/>
        <source>Croatian</source>
        <translation>Croata</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="87"/>
        <source>Czech</source>
        <translation>Checo</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="88"/>
        <source>Danish</source>
        <translation>Danés</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="89"/>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="90"/>
        <source>Estonian</source>
        <translation>Estonio</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="91"/>
        <source>Finnish</source>
        <translation>Finés</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="92"/>
        <source>Greek</source>
        <translation>Griego</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="93"/>
        <source>Hebrew</source>
        <translation>Hebreo</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="95"/>
        <source>Hungarian</source>
        <translation>Húngaro</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="96"/>
        <source>Latvian</source>
        <translation>Letón</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="97"/>
        <source>Lithuanian</source>
        <translation>Lituano</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="98"/>
        <source>Norwegian</source>
        <translation>Noruego</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="99"/>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="100"/>
        <source>Romanian</source>
        <translation>Rumano</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="101"/>
        <source>Serbian</source>
        <translation>Serbio</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="102"/>
        <source>Slovak</source>
        <translation>Eslovaco</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="103"/>
        <source>Slovenian</source>
        <translation>Esloveno</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="104"/>
        <source>Thai</source>
        <translation>Tailandés</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="105"/>
        <source>Ukrainian</source>
        <translation>Ucraniano</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="106"/>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="112"/>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="113"/>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="52"/>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="113"/>
        <source>Suspended</source>
        <translation>En suspensión</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="114"/>
        <source>Off (button)</source>
        <translation>Apagado (botón)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="120"/>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="121"/>
        <source>Productivity</source>
        <translation>Productividad</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="122"/>
        <source>Mixed</source>
        <translation>Mixto</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="123"/>
        <source>Movie</source>
        <translation>Película</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="124"/>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="125"/>
        <source>Games</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="126"/>
        <source>Sports</source>
        <translation>Deportes</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="127"/>
        <source>Professional</source>
        <translation>Profesional</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="128"/>
        <source>Standard (intermediate)</source>
        <translation>Estándar (intermedio)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="129"/>
        <source>Standard (long)</source>
        <translation>Estándar (largo)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="131"/>
        <source>Dynamic contrast</source>
        <translation>Contraste dinámico</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="143"/>
        <source>Restore factory defaults</source>
        <translation>Restaurar valores de fábrica</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="145"/>
        <source>Restore brightness and contrast</source>
        <translation>Restaurar brillo y contraste</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="147"/>
        <source>Restore geometry</source>
        <translation>Restaurar geometría</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="148"/>
        <source>Restore factory colors</source>
        <translation>Restaurar colores de fábrica</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="150"/>
        <source>Color temperature</source>
        <translation>Temperatura de color</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="152"/>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="45"/>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="57"/>
        <location filename="../src/ui/osd/LevelPanel.cpp" line="34"/>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="153"/>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="47"/>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="154"/>
        <source>Color preset</source>
        <translation>Preajuste de color</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="156"/>
        <source>Red gain</source>
        <translation>Ganancia de rojo</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="157"/>
        <source>Green gain</source>
        <translation>Ganancia de verde</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="158"/>
        <source>Blue gain</source>
        <translation>Ganancia de azul</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="160"/>
        <source>Auto color</source>
        <translation>Color automático</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="161"/>
        <source>Horizontal position</source>
        <translation>Posición horizontal</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="163"/>
        <source>Vertical position</source>
        <translation>Posición vertical</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="165"/>
        <source>Clock phase</source>
        <translation>Fase de reloj</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="166"/>
        <source>Red saturation</source>
        <translation>Saturación del rojo</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="167"/>
        <source>Yellow saturation</source>
        <translation>Saturación del amarillo</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="169"/>
        <source>Green saturation</source>
        <translation>Saturación del verde</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="171"/>
        <source>Cyan saturation</source>
        <translation>Saturación del cian</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="173"/>
        <source>Blue saturation</source>
        <translation>Saturación del azul</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="175"/>
        <source>Magenta saturation</source>
        <translation>Saturación del magenta</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="177"/>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="51"/>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="179"/>
        <source>Red black level</source>
        <translation>Nivel de negro rojo</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="181"/>
        <source>Green black level</source>
        <translation>Nivel de negro verde</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="183"/>
        <source>Blue black level</source>
        <translation>Nivel de negro azul</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="185"/>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="186"/>
        <source>Scaling</source>
        <translation>Escalado</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="187"/>
        <source>Sharpness</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="188"/>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="189"/>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="59"/>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="190"/>
        <source>Treble</source>
        <translation>Agudos</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="191"/>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="192"/>
        <source>Bass</source>
        <translation>Graves</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="193"/>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="194"/>
        <source>Red hue</source>
        <translation>Tono del rojo</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="195"/>
        <source>Yellow hue</source>
        <translation>Tono del amarillo</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="196"/>
        <source>Green hue</source>
        <translation>Tono del verde</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="197"/>
        <source>Cyan hue</source>
        <translation>Tono del cian</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="198"/>
        <source>Blue hue</source>
        <translation>Tono del azul</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="199"/>
        <source>Magenta hue</source>
        <translation>Tono del magenta</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="200"/>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="202"/>
        <source>Vertical frequency</source>
        <translation>Frecuencia vertical</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="204"/>
        <source>Usage hours</source>
        <translation>Horas de uso</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="206"/>
        <source>On-screen menu (OSD)</source>
        <translation>Menú en pantalla (OSD)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="208"/>
        <source>OSD language</source>
        <translation>Idioma del OSD</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="210"/>
        <source>Power</source>
        <translation>Energía</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="211"/>
        <source>Picture mode</source>
        <translation>Modo de imagen</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="222"/>
        <source>Composite 1</source>
        <translation>Compuesto 1</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="223"/>
        <source>Composite 2</source>
        <translation>Compuesto 2</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="229"/>
        <source>Component 1</source>
        <translation>Componentes 1</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="230"/>
        <source>Component 2</source>
        <translation>Componentes 2</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="231"/>
        <source>Component 3</source>
        <translation>Componentes 3</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="270"/>
        <source>Vendor 0x</source>
        <translation>Fabricante 0x</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="10"/>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="12"/>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="14"/>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="16"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="18"/>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="20"/>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="22"/>
        <source>Vendor specific</source>
        <translation>Específico del fabricante</translation>
    </message>
    <message>
        <location filename="../src/manager/AmbientLight.cpp" line="88"/>
        <source>Not followed: the light sensor reports in %1, not in lux.</source>
        <translation>Sin seguir: el sensor de luz mide en %1, no en lux.</translation>
    </message>
    <message>
        <location filename="../src/manager/DisplayManagerOutputs.cpp" line="22"/>
        <source>This computer&apos;s only active display can&apos;t be turned off.</source>
        <translation>La única pantalla activa de este equipo no se puede apagar.</translation>
    </message>
    <message>
        <location filename="../src/manager/DisplayManagerOutputs.cpp" line="43"/>
        <source>The window server refused to turn the output off for %1.</source>
        <translation>El servidor de ventanas se negó a apagar la salida de %1.</translation>
    </message>
    <message>
        <location filename="../src/manager/DisplayManagerOutputs.cpp" line="77"/>
        <source>Couldn&apos;t turn %1 back on. If it was disconnected, plug the cable back in.</source>
        <translation>No se pudo volver a encender %1. Si se desconectó, vuelva a conectar el cable.</translation>
    </message>
    <message>
        <location filename="../src/manager/DisplayManagerReturn.cpp" line="87"/>
        <source>%1 did not return to this computer&apos;s input. Try again or use the monitor&apos;s buttons.</source>
        <translation>%1 no volvió a la entrada de este equipo. Inténtelo de nuevo o use los botones del monitor.</translation>
    </message>
    <message>
        <location filename="../src/manager/Pause.cpp" line="61"/>
        <source>Paused until resumed</source>
        <translation>En pausa hasta reanudar</translation>
    </message>
    <message>
        <location filename="../src/manager/Pause.cpp" line="64"/>
        <source>Paused until tomorrow</source>
        <translation>En pausa hasta mañana</translation>
    </message>
    <message>
        <location filename="../src/manager/Pause.cpp" line="66"/>
        <source>Paused until %1</source>
        <translation>En pausa hasta las %1</translation>
    </message>
    <message>
        <location filename="../src/manager/SceneBook.cpp" line="131"/>
        <location filename="../src/ui/cards/BuiltInCard.cpp" line="16"/>
        <location filename="../src/ui/cards/BuiltInCard.cpp" line="25"/>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="88"/>
        <location filename="../src/ui/logic/tray/TrayBrightness.cpp" line="37"/>
        <source>Built-in Display</source>
        <translation>Pantalla integrada</translation>
    </message>
    <message>
        <location filename="../src/manager/SceneBook.cpp" line="240"/>
        <source>Some displays of the scene are not connected: %1.</source>
        <translation>Algunas pantallas de la escena no están conectadas: %1.</translation>
    </message>
    <message>
        <location filename="../src/manager/ScheduleRunner.cpp" line="131"/>
        <source>Skipped: type in a latitude and longitude.</source>
        <translation>Omitido: escriba una latitud y una longitud.</translation>
    </message>
    <message>
        <location filename="../src/manager/ScheduleRunner.cpp" line="135"/>
        <source>Skipped today: the sun does not rise at this place.</source>
        <translation>Omitido hoy: el sol no sale en este lugar.</translation>
    </message>
    <message>
        <location filename="../src/manager/ScheduleRunner.cpp" line="137"/>
        <source>Skipped today: the sun does not set at this place.</source>
        <translation>Omitido hoy: el sol no se pone en este lugar.</translation>
    </message>
    <message>
        <location filename="../src/manager/ScheduleRunner.cpp" line="139"/>
        <source>Skipped today: the sun does not pass %1° at this place.</source>
        <translation>Omitido hoy: el sol no pasa de %1° en este lugar.</translation>
    </message>
    <message>
        <location filename="../src/manager/SunReport.cpp" line="46"/>
        <source>The sun does not rise at this place that day.</source>
        <translation>El sol no sale en este lugar ese día.</translation>
    </message>
    <message>
        <location filename="../src/manager/SunReport.cpp" line="49"/>
        <source>The sun does not set at this place that day.</source>
        <translation>El sol no se pone en este lugar ese día.</translation>
    </message>
    <message>
        <location filename="../src/model/ControlMode.cpp" line="33"/>
        <location filename="../src/model/ControlMode.cpp" line="39"/>
        <location filename="../src/ui/logic/tray/TrayIconStyle.cpp" line="56"/>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <location filename="../src/model/ControlMode.cpp" line="37"/>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <location filename="../src/model/ControlMode.cpp" line="45"/>
        <source>DDC/CI when the monitor answers, software when it doesn&apos;t</source>
        <translation>DDC/CI cuando el monitor responde, software cuando no</translation>
    </message>
    <message>
        <location filename="../src/model/ControlMode.cpp" line="47"/>
        <source>Changes the monitor&apos;s backlight</source>
        <translation>Cambia la retroiluminación del monitor</translation>
    </message>
    <message>
        <location filename="../src/model/ControlMode.cpp" line="49"/>
        <source>Dims the picture on this computer, works over any connection</source>
        <translation>Atenúa la imagen en este equipo, funciona con cualquier conexión</translation>
    </message>
    <message>
        <location filename="../src/model/ExternalDisplay.cpp" line="27"/>
        <source>External Monitor</source>
        <translation>Monitor externo</translation>
    </message>
    <message>
        <location filename="../src/model/ExternalDisplay.cpp" line="139"/>
        <source>No DDC/CI and the compositor offers no gamma control</source>
        <translation>Sin DDC/CI y el compositor no ofrece control de gamma</translation>
    </message>
    <message>
        <location filename="../src/model/ExternalDisplay.cpp" line="142"/>
        <source>The compositor offers no gamma control; choose DDC/CI as the control mode</source>
        <translation>El compositor no ofrece control de gamma; elija DDC/CI como modo de control</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/BuiltInCard.cpp" line="25"/>
        <location filename="../src/ui/cards/CardControls.cpp" line="154"/>
        <location filename="../src/ui/cards/SoftwareControls.cpp" line="38"/>
        <location filename="../src/ui/popover/AllDisplaysSlider.cpp" line="21"/>
        <source>%1 brightness</source>
        <translation>Brillo de %1</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/CardControls.cpp" line="51"/>
        <source>Mute %1</source>
        <translation>Silenciar %1</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/CardControls.cpp" line="51"/>
        <source>Unmute %1</source>
        <translation>Activar el sonido de %1</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/CardControls.cpp" line="53"/>
        <source>%1 volume, muted</source>
        <translation>Volumen de %1, silenciado</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/CardControls.cpp" line="54"/>
        <location filename="../src/ui/cards/CardControls.cpp" line="189"/>
        <source>%1 volume</source>
        <translation>Volumen de %1</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/CardControls.cpp" line="138"/>
        <location filename="../src/ui/cards/MoreSettings.cpp" line="35"/>
        <source>More Monitor Settings</source>
        <translation>Más ajustes del monitor</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/CardControls.cpp" line="161"/>
        <location filename="../src/ui/cards/SoftwareControls.cpp" line="39"/>
        <source>%1 contrast</source>
        <translation>Contraste de %1</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ControlModeMenu.cpp" line="80"/>
        <source>Control mode of %1: %2</source>
        <translation>Modo de control de %1: %2</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/DisabledCard.cpp" line="16"/>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="157"/>
        <source>Turn On</source>
        <translation>Encender</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/DisabledCard.cpp" line="17"/>
        <location filename="../src/ui/logic/cards/CardState.cpp" line="94"/>
        <source>Computer output off</source>
        <translation>Salida del equipo apagada</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/DisabledCard.cpp" line="28"/>
        <source>Forget This Monitor</source>
        <translation>Olvidar este monitor</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="172"/>
        <source>Computer output of %1</source>
        <translation>Salida del equipo hacia %1</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="173"/>
        <source>This computer&apos;s video output to this monitor</source>
        <translation>La salida de vídeo de este equipo hacia este monitor</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="202"/>
        <location filename="../src/ui/logic/cards/ActionConfirmation.cpp" line="13"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="203"/>
        <source>Turn Output Off</source>
        <translation>Apagar la salida</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="225"/>
        <source>Reading the monitor over DDC…</source>
        <translation>Leyendo el monitor por DDC…</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="239"/>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/SoftwareControls.cpp" line="23"/>
        <source>Brightness (software)</source>
        <translation>Brillo (software)</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/SoftwareControls.cpp" line="25"/>
        <source>Contrast (software)</source>
        <translation>Contraste (software)</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ui/controls/ValueSlider.cpp" line="116"/>
        <source>%n percent</source>
        <translation>
            <numerusform>%n por ciento</numerusform>
            <numerusform>%n por ciento</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/ActionConfirmation.cpp" line="11"/>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/ActionConfirmation.cpp" line="14"/>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardState.cpp" line="91"/>
        <source>Returning to this computer…</source>
        <translation>Volviendo a este equipo…</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardState.cpp" line="98"/>
        <source>Current input: %1</source>
        <translation>Entrada actual: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardState.cpp" line="102"/>
        <source>Software control</source>
        <translation>Control por software</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardState.cpp" line="103"/>
        <source>No DDC response</source>
        <translation>Sin respuesta DDC</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="15"/>
        <source>This computer stops sending a picture to %1 and its windows move to the other displays.</source>
        <translation>Este equipo deja de enviar imagen a %1 y sus ventanas pasan a las otras pantallas.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="21"/>
        <source>First, the monitor switches to %1.</source>
        <translation>Primero, el monitor cambia a %1.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="24"/>
        <source>To bring it back, use Turn On here in the menu.</source>
        <translation>Para recuperarlo, use Encender aquí en el menú.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="33"/>
        <source>The monitor did not answer DDC/CI on this connection. Use Software mode or a USB-C → DisplayPort cable.</source>
        <translation>El monitor no respondió a DDC/CI en esta conexión. Use el modo Software o un cable USB-C → DisplayPort.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="38"/>
        <source>This connection does not pass DDC/CI through, so this computer applies brightness and contrast to the picture. Switching inputs needs DDC (for example, a direct USB-C → DisplayPort cable).</source>
        <translation>Esta conexión no transmite DDC/CI, así que este equipo aplica el brillo y el contraste a la imagen. Cambiar de entrada necesita DDC (por ejemplo, un cable USB-C → DisplayPort directo).</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="59"/>
        <source>Unmute</source>
        <translation>Activar sonido</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="72"/>
        <source>Control mode: %1</source>
        <translation>Modo de control: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="76"/>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="94"/>
        <source>Control mode</source>
        <translation>Modo de control</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/controls/FeatureControls.cpp" line="41"/>
        <location filename="../src/ui/logic/controls/FeatureControls.cpp" line="61"/>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/controls/InputGrid.cpp" line="23"/>
        <source>This computer is connected to this input</source>
        <translation>Este equipo está conectado a esta entrada</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="40"/>
        <source>%1 tells which output has the focus, so a step changes the display on it.</source>
        <translation>%1 indica qué salida tiene el foco, así que un paso cambia la pantalla que lo tiene.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="43"/>
        <source>The session does not tell where the pointer is, so a step changes every display.</source>
        <translation>La sesión no indica dónde está el puntero, así que un paso cambia todas las pantallas.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="54"/>
        <source>Display under the pointer</source>
        <translation>Pantalla bajo el puntero</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="56"/>
        <source>Every display</source>
        <translation>Todas las pantallas</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="76"/>
        <source>The brightness keys are left to the desktop.</source>
        <translation>Las teclas de brillo se dejan al escritorio.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="82"/>
        <source>Bind “Brighter”, “Dimmer”, “Brighter a little” and “Dimmer a little” to the brightness keys in the desktop&apos;s shortcut settings.</source>
        <translation>Asigne «Brighter», «Dimmer», «Brighter a little» y «Dimmer a little» a las teclas de brillo en los ajustes de atajos del escritorio (los muestra con esos nombres).</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="88"/>
        <source>The brightness keys change every display, the built-in one included: 5 % a press, 1 % with Shift.</source>
        <translation>Las teclas de brillo cambian todas las pantallas, incluida la integrada: 5 % por pulsación, 1 % con Mayús.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="90"/>
        <source>The brightness keys change the display under the pointer: 5 % a press, 1 % with Shift.</source>
        <translation>Las teclas de brillo cambian la pantalla bajo el puntero: 5 % por pulsación, 1 % con Mayús.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="94"/>
        <source>The desktop handles these keys; bind %1 instead.</source>
        <translation>El escritorio gestiona estas teclas; asigne %1 en su lugar.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="101"/>
        <source>This session lets no program take the keys; bind these in the desktop&apos;s keyboard shortcuts:</source>
        <translation>Esta sesión no deja que ningún programa tome las teclas; asígnelas en los atajos de teclado del escritorio:</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="104"/>
        <source>This session lets no program take the keys; add these lines to its configuration:</source>
        <translation>Esta sesión no deja que ningún programa tome las teclas; añada estas líneas a su configuración:</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="49"/>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="53"/>
        <source>Software brightness</source>
        <translation>Brillo por software</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="55"/>
        <source>Software contrast</source>
        <translation>Contraste por software</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="65"/>
        <source>At a time</source>
        <translation>A una hora</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="67"/>
        <source>At sunrise</source>
        <translation>Al amanecer</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="69"/>
        <source>At sunset</source>
        <translation>Al atardecer</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="71"/>
        <source>When the sun rises to</source>
        <translation>Cuando el sol sube a</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="73"/>
        <source>When the sun sets to</source>
        <translation>Cuando el sol baja a</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/tray/TrayIconStyle.cpp" line="50"/>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/tray/TrayIconStyle.cpp" line="52"/>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/AllDisplaysSlider.cpp" line="17"/>
        <location filename="../src/ui/popover/AllDisplaysSlider.cpp" line="21"/>
        <source>All Displays</source>
        <translation>Todas las pantallas</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/AllDisplaysSlider.cpp" line="17"/>
        <source>Linked brightness</source>
        <translation>Brillo vinculado</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/MenuContent.cpp" line="192"/>
        <location filename="../src/ui/tray/TrayMenu.cpp" line="149"/>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/MenuContent.cpp" line="193"/>
        <location filename="../src/ui/tray/TrayMenu.cpp" line="155"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/MenuContent.cpp" line="203"/>
        <location filename="../src/ui/popover/Popover.cpp" line="54"/>
        <location filename="../src/ui/tray/StatusItemController.cpp" line="333"/>
        <location filename="../src/ui/tray/StatusItemController.cpp" line="339"/>
        <source>Glowmere</source>
        <translation>Glowmere</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/MenuContent.cpp" line="238"/>
        <source>Closing this window keeps Glowmere running for its keys, glowmere ctl and the session bus; Quit ends it.</source>
        <translation>Cerrar esta ventana mantiene Glowmere en marcha para sus teclas, glowmere ctl y el bus de sesión; Salir lo termina.</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/MenuContent.cpp" line="331"/>
        <source>No external monitor connected.</source>
        <translation>No hay ningún monitor externo conectado.</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/Popover.cpp" line="56"/>
        <source>Glowmere — displays</source>
        <translation>Glowmere — pantallas</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/ScenesMenu.cpp" line="29"/>
        <location filename="../src/ui/settings/ScenesSection.cpp" line="17"/>
        <source>Scenes</source>
        <translation>Escenas</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="42"/>
        <source>Instant</source>
        <translation>Instantáneo</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="46"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="81"/>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="82"/>
        <source>Link brightness</source>
        <translation>Vincular el brillo</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="85"/>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="87"/>
        <source>Adjust brightness to ambient light</source>
        <translation>Ajustar el brillo a la luz ambiental</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="106"/>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="110"/>
        <source>Transition time</source>
        <translation>Tiempo de transición</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="107"/>
        <source>Scenes, the schedule and the ambient light move each display over this time; changing a display yourself ends its move.</source>
        <translation>Las escenas, la programación y la luz ambiental cambian cada pantalla durante este tiempo; cambiar una pantalla usted mismo detiene su transición.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/CitySearch.cpp" line="24"/>
        <source>No city matches.</source>
        <translation>Ninguna ciudad coincide.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/CitySearch.cpp" line="26"/>
        <source>e.g. Zürich</source>
        <translation>p. ej., Zürich</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/CitySearch.cpp" line="28"/>
        <location filename="../src/ui/settings/CitySearch.cpp" line="31"/>
        <source>Find a city</source>
        <translation>Buscar una ciudad</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/CitySearch.cpp" line="30"/>
        <source>Lists the matching cities below; Down moves to them, Return chooses one.</source>
        <translation>Muestra debajo las ciudades que coinciden; Abajo va a ellas, Intro elige una.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/CitySearch.cpp" line="34"/>
        <source>Matching cities</source>
        <translation>Ciudades que coinciden</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="41"/>
        <source>Brightness range of %1, from</source>
        <translation>Rango de brillo de %1, desde</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="42"/>
        <source>Brightness range of %1, to</source>
        <translation>Rango de brillo de %1, hasta</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="43"/>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="45"/>
        <source>Brightness range</source>
        <translation>Rango de brillo</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="55"/>
        <source>lux:percent, such as 0:10, 200:45, 1000:100</source>
        <translation>lux:por ciento, como 0:10, 200:45, 1000:100</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="57"/>
        <source>Ambient light to brightness</source>
        <translation>Luz ambiental a brillo</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="59"/>
        <source>Type pairs of lux and percent in ascending lux, such as 0:10, 200:45.</source>
        <translation>Escriba pares de lux y por ciento con lux ascendentes, como 0:10, 200:45.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="72"/>
        <source>Use the Current Light for This Level</source>
        <translation>Usar la luz actual para este nivel</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="75"/>
        <source>Keeps this display&apos;s brightness now as its level at the room&apos;s light now</source>
        <translation>Guarda el brillo actual de esta pantalla como su nivel con la luz actual de la habitación</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="70"/>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="252"/>
        <source>The monitor has not reported its inputs yet.</source>
        <translation>El monitor aún no ha informado de sus entradas.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="73"/>
        <source>Restore Detected Inputs</source>
        <translation>Restaurar las entradas detectadas</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="74"/>
        <source>Reread Monitor Capabilities</source>
        <translation>Volver a leer las capacidades del monitor</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="76"/>
        <source>Capabilities string (MCCS)</source>
        <translation>Cadena de capacidades (MCCS)</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="77"/>
        <source>The monitor did not send its capabilities string, so a default set of controls is used.</source>
        <translation>El monitor no envió su cadena de capacidades, así que se usa un conjunto de controles predeterminado.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="83"/>
        <source>Control mode of %1</source>
        <translation>Modo de control de %1</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="84"/>
        <source>Input of %1 this computer is connected to</source>
        <translation>Entrada de %1 a la que está conectado este equipo</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="86"/>
        <source>When turning the computer output to %1 off, switch to</source>
        <translation>Al apagar la salida del equipo hacia %1, cambiar a</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="87"/>
        <source>Restore Detected Inputs of %1</source>
        <translation>Restaurar las entradas detectadas de %1</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="88"/>
        <source>Reread Capabilities of %1</source>
        <translation>Volver a leer las capacidades de %1</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="89"/>
        <source>Capabilities string (MCCS) of %1</source>
        <translation>Cadena de capacidades (MCCS) de %1</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="107"/>
        <source>Input this computer is connected to</source>
        <translation>Entrada a la que está conectado este equipo</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="112"/>
        <source>When turning the computer output off, switch to</source>
        <translation>Al apagar la salida del equipo, cambiar a</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="120"/>
        <source>Add Input</source>
        <translation>Añadir entrada</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="121"/>
        <source>Add Input to %1</source>
        <translation>Añadir entrada a %1</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="133"/>
        <source>Some monitors report the wrong inputs. Adjust the list to match your monitor&apos;s physical inputs.</source>
        <translation>Algunos monitores informan de entradas erróneas. Ajuste la lista a las entradas físicas de su monitor.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="222"/>
        <source>Not sure</source>
        <translation>No estoy seguro</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="224"/>
        <source>Don&apos;t switch</source>
        <translation>No cambiar</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="250"/>
        <source>The monitor does not answer DDC/CI, so it cannot report its inputs. Add the ones it has with Add Input.</source>
        <translation>El monitor no responde a DDC/CI, así que no puede informar de sus entradas. Añada las que tiene con Añadir entrada.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="22"/>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="25"/>
        <source>After %1 min</source>
        <translation>Tras %1 min</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="38"/>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="52"/>
        <source>Dim when idle</source>
        <translation>Atenuar en inactividad</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="59"/>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="61"/>
        <source>While idle</source>
        <translation>En inactividad</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="78"/>
        <source>Dim to %1 % of the level</source>
        <translation>Atenuar al %1 % del nivel</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="81"/>
        <source>Apply “%1”</source>
        <translation>Aplicar «%1»</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/InputSettingsRow.cpp" line="29"/>
        <source>Show in the menu</source>
        <translation>Mostrar en el menú</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/InputSettingsRow.cpp" line="32"/>
        <source>Show %1 in the menu</source>
        <translation>Mostrar %1 en el menú</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/InputSettingsRow.cpp" line="42"/>
        <source>Nickname (e.g. Windows PC)</source>
        <translation>Apodo (p. ej., PC con Windows)</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/InputSettingsRow.cpp" line="44"/>
        <source>Nickname of %1</source>
        <translation>Apodo de %1</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/InputSettingsRow.cpp" line="49"/>
        <source>Remove this input</source>
        <translation>Quitar esta entrada</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/InputSettingsRow.cpp" line="50"/>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/KeyOptions.cpp" line="34"/>
        <location filename="../src/ui/settings/KeyOptions.cpp" line="41"/>
        <source>Brightness keys</source>
        <translation>Teclas de brillo</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/KeyOptions.cpp" line="55"/>
        <location filename="../src/ui/settings/KeyOptions.cpp" line="57"/>
        <source>Show the level on screen</source>
        <translation>Mostrar el nivel en pantalla</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SaveSceneDialog.cpp" line="19"/>
        <source>Save Current as Scene</source>
        <translation>Guardar lo actual como escena</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SaveSceneDialog.cpp" line="22"/>
        <source>Scene name (e.g. Evening)</source>
        <translation>Nombre de la escena (p. ej., Noche)</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SaveSceneDialog.cpp" line="46"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SaveSceneDialog.cpp" line="72"/>
        <location filename="../src/ui/settings/ScenesSection.cpp" line="98"/>
        <source>Type a name for the scene.</source>
        <translation>Escriba un nombre para la escena.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SaveSceneDialog.cpp" line="75"/>
        <source>Choose at least one value to keep.</source>
        <translation>Elija al menos un valor que guardar.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScenesSection.cpp" line="18"/>
        <source>No scenes yet. A scene keeps the values of your displays to bring back with one click.</source>
        <translation>Aún no hay escenas. Una escena guarda los valores de sus pantallas para recuperarlos con un clic.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScenesSection.cpp" line="20"/>
        <source>Save Current as Scene…</source>
        <translation>Guardar lo actual como escena…</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScenesSection.cpp" line="73"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScenesSection.cpp" line="95"/>
        <source>Another scene has that name.</source>
        <translation>Otra escena tiene ese nombre.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="60"/>
        <source>Schedule</source>
        <translation>Programación</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="63"/>
        <source>Type the latitude (-90 to 90) and longitude (-180 to 180) in degrees, north and east positive.</source>
        <translation>Escriba la latitud (-90 a 90) y la longitud (-180 a 180) en grados, norte y este positivos.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="67"/>
        <source>Add Schedule Entry</source>
        <translation>Añadir entrada de programación</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="68"/>
        <source>Save a scene first to put it on the schedule.</source>
        <translation>Guarde primero una escena para ponerla en la programación.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="74"/>
        <source>e.g. 52.52</source>
        <translation>p. ej., 52.52</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="76"/>
        <source>e.g. 13.40</source>
        <translation>p. ej., 13.40</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="77"/>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="78"/>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="88"/>
        <source>Sunrise and sunset are worked out on this computer for the place; nothing is looked up online.</source>
        <translation>El amanecer y el atardecer se calculan en este equipo para el lugar; no se consulta nada en línea.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="166"/>
        <source>%1, chosen</source>
        <translation>%1, elegida</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="168"/>
        <source>%1, from this computer&apos;s time zone</source>
        <translation>%1, según la zona horaria de este equipo</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="233"/>
        <source>The sun&apos;s height above the horizon; below it, negative</source>
        <translation>La altura del sol sobre el horizonte; por debajo, negativa</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="242"/>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="244"/>
        <source>Minutes after (or, negative, before) the sun</source>
        <translation>Minutos después (o, en negativo, antes) del sol</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="262"/>
        <source>Remove this entry</source>
        <translation>Quitar esta entrada</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="291"/>
        <source>Skipped: the scene no longer exists.</source>
        <translation>Omitido: la escena ya no existe.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SettingsView.cpp" line="39"/>
        <source>Connect an external monitor to set it up.</source>
        <translation>Conecte un monitor externo para configurarlo.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SettingsView.cpp" line="55"/>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SettingsView.cpp" line="58"/>
        <location filename="../src/ui/settings/SettingsView.cpp" line="59"/>
        <source>Open at Login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SettingsView.cpp" line="76"/>
        <source>Tray icon</source>
        <translation>Icono de la bandeja del sistema</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/PauseItems.cpp" line="18"/>
        <source>Resume Schedule and Ambient Light</source>
        <translation>Reanudar la programación y la luz ambiental</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/PauseItems.cpp" line="29"/>
        <source>Pause for an Hour</source>
        <translation>Pausar durante una hora</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/PauseItems.cpp" line="30"/>
        <source>Pause until Tomorrow</source>
        <translation>Pausar hasta mañana</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/PauseItems.cpp" line="31"/>
        <source>Pause until Resumed</source>
        <translation>Pausar hasta reanudar</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/StatusItemController.cpp" line="585"/>
        <source>Glowmere Settings</source>
        <translation>Configuración de Glowmere</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/TrayMenu.cpp" line="50"/>
        <source>Open Glowmere</source>
        <translation>Abrir Glowmere</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/TrayMenu.cpp" line="141"/>
        <source>Brighter</source>
        <translation>Más brillo</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/TrayMenu.cpp" line="143"/>
        <source>Dimmer</source>
        <translation>Menos brillo</translation>
    </message>
</context>
</TS>
