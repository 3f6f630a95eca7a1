#pragma once
// The station list in XML: loading a document, checking its root, and importing its stations
// with their sources into a freshly generated catalogue, all or none.
// Threading: main thread only (progress handlers may process pending events).

#include "clsStation.h"
#include "clsUIDGen.h"
#include "glbDecl.h"

#include <QString>
#include <memory>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

class TRadioDB;
class TDistribRadioDBStationWriter;
class TStation;

// The exchange vocabulary: attribute name of each station field, names of user modes and
// station statuses.
QString StationAttributeName(TStationField field);
QString UserModeName(TUserMode mode);
QString StationStatusName(TStationStatus status);

class TXMLExchange {
public:
    TXMLExchange() = default;
    virtual ~TXMLExchange();
    TXMLExchange(const TXMLExchange&) = delete;
    TXMLExchange& operator=(const TXMLExchange&) = delete;

    virtual QString ClassName() const { return QStringLiteral("TXMLExchange"); }

    // Exchange options; the import does not read them.
    bool IncludeErrorData = false;
    bool IncludeUserData = false;
    bool IncludeHistoryData = false;
    bool PreserveUIDs = false;

    QString SqliteFilename; // the database file to fill
    QString XMLFilename;    // the XML file to read
    // Reject stations whose status is hidden.
    bool SkipHiddenStations = false;

    TAcceptStationEvent OnAcceptStation;
    // Once per station element processed: (processed so far, TotalStationsCount).
    TProgressEvent OnProgress;

    // False for a hidden station when SkipHiddenStations is set; otherwise OnAcceptStation may
    // veto.
    virtual bool AcceptStation(const TStation& station);
    virtual void Execute() = 0;
};

// A handler that moves the station out of `station` takes it over; otherwise it is freed.
using TImportStationEvent =
    std::function<void(const void* sender, std::unique_ptr<TStation>& station)>;

class TXmlImport : public TXMLExchange {
public:
    TXmlImport();
    ~TXmlImport() override;

    QString ClassName() const override { return QStringLiteral("TXmlImport"); }

    TImportStationEvent OnImportStation;
    // Child elements of the station list (of any name), known once the list was found.
    Integer TotalStationsCount() const { return FTotalStationsCount; }
    // Stations written by the last run.
    Integer ImportedStationsCount() const { return FImportedStationsCount; }

    // A station without sources is rejected; then the rules of TXMLExchange.
    bool AcceptStation(const TStation& station) override;
    // Loads the document, checks its root and imports in one transaction; raises EXmlError for
    // a document that cannot be used and the engine's error when a write fails, storing
    // nothing in either case.
    void Execute() override;

protected:
    virtual void CheckRootElement(const pugi::xml_node& root);
    // Writes the station (main row, search text, sources) and fires OnImportStation.
    virtual void ImportStation(std::unique_ptr<TStation>& station);
    virtual QString RootElementName() const = 0;
    virtual void ProcessDocument() = 0;

    pugi::xml_document& Document() const { return *FXmlDoc; }
    Cardinal NextStationUID() { return FStationUIDGen->Next(); }
    Cardinal NextSourceUID() { return FSourceUIDGen->Next(); }
    TDateTime ImportTimeStamp() const { return FImportTimeStamp; }
    void SetTotalStationsCount(Integer value) { FTotalStationsCount = value; }

private:
    void LoadDocument();

    std::unique_ptr<pugi::xml_document> FXmlDoc;
    Integer FTotalStationsCount = 0;
    std::unique_ptr<TRadioDB> FRDB;
    TDateTime FImportTimeStamp = 0;
    Integer FImportedStationsCount = 0;
    std::unique_ptr<TUIDGen> FStationUIDGen;
    std::unique_ptr<TUIDGen> FSourceUIDGen;
    TDistribRadioDBStationWriter* FStationWriter = nullptr;
};

// The shipped station list: root "quorvanelradio", then "stations" / "station" / "sources" /
// "source" (element names in any letter case).
class TXmlDistributionDBImport : public TXmlImport {
public:
    QString ClassName() const override { return QStringLiteral("TXmlDistributionDBImport"); }
    // Switches the exchange options off, then imports.
    void Execute() override;

protected:
    QString RootElementName() const override { return QStringLiteral("quorvanelradio"); }
    void ProcessDocument() override;

private:
    void ImportStationElement(const pugi::xml_node& element);
};
