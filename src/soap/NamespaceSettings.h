#pragma once

#include <QString>

namespace soap {

// Namespace URIs of the outside services that are web addresses: installation settings
// read from an INI file, section [Namespaces] (soap-namespaces.ini beside this file
// documents every key and its default). Nothing else of a service's address is held.
struct NamespaceSettings
{
    QString service;             // Service: the freight platform's and six others' target namespace, ends in "/"
    QString dataContractBase;    // DataContractBase: followed by a dotted name, ends in "/"
    QString serializationArrays; // SerializationArrays: ArrayOfint, ArrayOfstring, ArrayOfanyType
    QString messageStream;       // MessageStream: the StreamBody type
    QString ravex;               // Ravex: the trip-programming service's own namespace
    QString safeTrace;           // SafeTrace: the meat-traceability reader's namespace, ends in "/"
    QString pamCard;             // PamCard: the transaction service's namespace
    // [Schema] Folder: where the provider's XML Schema files are (absolute, or relative
    // to the settings file's folder); empty for none.
    QString schemaFolder;

    static NamespaceSettings defaults();
    // Keys absent from the file keep their defaults; a missing trailing slash is added
    // where the role requires one. An unreadable file gives the defaults.
    static NamespaceSettings fromFile(const QString &path);
    // The installation's settings: the file named by EDP_SOAP_NAMESPACES, else
    // soap-namespaces.ini in the directory of the library holding this code, else defaults.
    static NamespaceSettings load();
    static QString installedFilePath();
};

} // namespace soap
