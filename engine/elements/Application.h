#pragma once

#include <memory>
#include <string>

#include "markup/Serializer.h"
#include "markup/SerializerLabel.h"
#include "object/ApplicationBinder.h"
#include "object/Creator.h"
#include "object/Object.h"

namespace Sarnic {

class ApplicationSerializer;

// Load-only mode switches it on for the rest of the process: the "Event" elements of
// application documents are then skipped.
extern bool applicationEventBindingDisabled;

// The application a host runs: one document whose root element is "Application". Reading
// it registers resources (fonts, templates), runs its scripts and binds script handlers
// to its three events; the start-up handler then builds the user interface. It has no
// script class, so handlers receive nil for it.
class Application : public Object, public Creator<Application> {
public:
    static constexpr char TypeName[] = "";

    using LifeEvent = ApplicationBinder::LifeEvent;
    using CommandEvent = ApplicationBinder::CommandEvent;

    // Raised once, after the document has been read.
    LifeEvent OnStartup;
    // Raised by the host's end of the application, before the application is released.
    LifeEvent OnExit;
    // Raised with the host's command text, unchanged.
    CommandEvent OnCommand;

    // The binder of the three events, created on first need.
    virtual ApplicationBinder* GetBinder();
    virtual ApplicationBinder* PeekBinder() const { return binder_.get(); }

    // The "company" attribute; kept, of no further use.
    const std::string& GetCompany() const { return company_; }

private:
    friend class Creator<Application>;
    friend class ApplicationSerializer;

    Application() : Object(TypeName) {}
    ~Application() override = default;

    std::string company_;
    // Declared last so that it goes first: it detaches from the events above.
    std::unique_ptr<ApplicationBinder> binder_;
};

// Reads the "Application" element: "id", "company", then the children in document order:
// "Script" elements run, "Resource" elements load (both are released at once), and
// "Event" binds the handlers of its children unless application event binding is off.
// Anything else is ignored. `documentPath` is the path of the document being read;
// resources resolve font files against its folder.
class ApplicationSerializer : public ObjectSerializer,
                              public SerializerLabel<ApplicationSerializer> {
public:
    using ObjectType = Application;
    static constexpr char ElementName[] = "Application";

    void Read(const snOrvixTag* element, Application* application,
              const char* documentPath) const;
};

// Loads the application document at the path: null when it cannot be read or its root is
// not "Application"; otherwise a new application with one reference, read and started
// (OnStartup raised). With loadOnly, load-only mode is switched on for the rest of the
// process once the document has loaded: no script runs and no markup handler is bound,
// for this application and every later one and every view read later.
Application* LoadApplication(const char* path, bool loadOnly);

} // namespace Sarnic
