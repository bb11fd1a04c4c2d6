/* snEngine: the eleven functions a host program calls.
 *
 * Three groups, independent of each other:
 *  - the application: snLoadApplication / snRunApplication once, snOnCommand any number of
 *    times, snEndApplication before the next application;
 *  - views the host draws itself: snCreateView from markup the host parsed (snOrvix),
 *    snRenderTo onto the host's own canvas (snGraphic), snHitTest, snDestroyView;
 *  - the script state: snGetScriptState, and registry references to engine objects with
 *    snGetLuaObj / snReleaseLuaObj.
 * Every function runs on the thread of the host's message loop; none needs an initialisation
 * call. Failures show only in results (0, false, null, -1), never as errors. */
#ifndef SN_ENGINE_H
#define SN_ENGINE_H

#include <stdint.h>
#ifndef __cplusplus
#include <stdbool.h>
#endif

#include "snGraphic.h"
#include "snOrvix.h"

#if defined(_WIN32)
#  if defined(SNENGINE_BUILD)
#    define SNENGINE_API __declspec(dllexport)
#  else
#    define SNENGINE_API __declspec(dllimport)
#  endif
#  define SNENGINE_CALL __cdecl
#else
#  define SNENGINE_API __attribute__((visibility("default")))
#  define SNENGINE_CALL
#endif

#ifdef __cplusplus
namespace Sarnic {
class Object;
class UIObject;
class View;
}
typedef Sarnic::Object snEngineObject;
typedef Sarnic::UIObject snEngineUIObject;
typedef Sarnic::View snEngineView;
extern "C" {
#else
typedef struct snEngineObject snEngineObject;
typedef struct snEngineUIObject snEngineUIObject;
typedef struct snEngineView snEngineView;
#endif

/* A rectangle in pixels, right and bottom exclusive (the engine's SNRect). */
typedef struct snEngineRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
} snEngineRect;

/* The script state (a lua_State* of Lua 5.1). */
typedef struct lua_State snEngineScriptState;

/* Called by snCreateView for every object read from a child element, after the object has
 * been read completely (innermost first); `element` is the child inside the host's tree. */
typedef void (SNENGINE_CALL *CreateViewCallback)(const snOrvixTag* element,
                                                 snEngineUIObject* object);

/* 0 when an application is current; otherwise 1, after loading the document (the application
 * becomes current only when the document loads and its root is "Application").
 * snLoadApplication runs no script and binds no handler, for the rest of the process. */
SNENGINE_API int32_t SNENGINE_CALL snLoadApplication(const char* path);
SNENGINE_API int32_t SNENGINE_CALL snRunApplication(const char* path);

/* 0 when no application is current; otherwise raises OnExit, releases the application, 1. */
SNENGINE_API int32_t SNENGINE_CALL snEndApplication(void);

/* 0 when no application is current; otherwise raises OnCommand with the text, 1. */
SNENGINE_API int32_t SNENGINE_CALL snOnCommand(const char* command);

SNENGINE_API snEngineScriptState* SNENGINE_CALL snGetScriptState(void);

/* A root view read from a "View" element, or null for any other element. The host owns the
 * one reference of the view and ends it with snDestroyView; the element stays the host's.
 * snDestroyView releases only views that snCreateView made and leaves any other pointer
 * alone (with a message on the debug output). */
SNENGINE_API snEngineView* SNENGINE_CALL snCreateView(const snOrvixTag* element,
                                                      CreateViewCallback callback);
SNENGINE_API void SNENGINE_CALL snDestroyView(snEngineView* view);

/* Draws a view made by snCreateView (or shown in an engine window) onto the host's canvas
 * at the canvas origin, clipped to `clip` in the view's coordinates, with `alpha` multiplied
 * into the view's blend value. false for views not registered and for invisible views. */
SNENGINE_API bool SNENGINE_CALL snRenderTo(snEngineView* view, snGraphicCanvas* canvas,
                                           snEngineRect clip, uint8_t alpha);

/* The topmost object at (x, y) in the view's coordinates, the view itself over no child, or
 * null (outside, invisible, or a view not registered). */
SNENGINE_API snEngineUIObject* SNENGINE_CALL snHitTest(snEngineView* view, int32_t x,
                                                       int32_t y);

/* A reference in the script state's registry to the object's script object (-1 for null);
 * it keeps the object alive until snReleaseLuaObj. */
SNENGINE_API int32_t SNENGINE_CALL snGetLuaObj(snEngineObject* object);
SNENGINE_API void SNENGINE_CALL snReleaseLuaObj(int32_t reference);

#ifdef __cplusplus
}
#endif

#endif
