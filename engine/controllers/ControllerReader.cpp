/*
 * Registers the function that turns a controller element into a controller and hands it to the
 * view being read.
 */
#include "controllers/ControllerReader.h"

#include "controllers/Controller.h"
#include "markup/ControllerFactory.h"
#include "markup/ControllerSerializer.h"
#include "markup/PropertyTable.h"
#include "markup/ViewSerializer.h"

namespace Sarnic {

void RegisterControllerReader()
{
    ViewPartReader reader{
        [](const snOrvixTag* element, ViewReading& reading) {
            // AdoptRef takes over the reference that CreateFromType returns, without adding
            // another.
            reading.KeepController(AdoptRef<ViewController>(
                CreateFromType<ControllerSerializer>(element, ControllerFactory::Instance())));
        },
        nullptr};
    RegisterViewPartReader(ElementKind::CONTROLLER, reader);
}

} // namespace Sarnic
