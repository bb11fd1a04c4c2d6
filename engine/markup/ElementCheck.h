#pragma once

#include "snOrvix.h"

// What a reader leaves unread in an element, said once with the element's place (the
// element index knows what each element reads).

namespace Sarnic {

// Attributes that the reader of the element's name does not read, each with the nearest
// attribute it does read.
void ReportUnreadAttributes(const snOrvixTag* element);

// Child elements that are not read where they stand (ElementPlace bits), each with the
// nearest name that is.
void ReportUnreadChildren(const snOrvixTag* element, unsigned places);

// A file the element names that cannot be read: "the image file "x.png" cannot be read".
// `kind` says what the file was for ("image", "script"); an empty path is no mistake.
void ReportUnreadFile(const snOrvixTag* element, const char* kind, const char* path);

// Both, with the places the element index gives the element's children.
void ReportUnreadParts(const snOrvixTag* element);

} // namespace Sarnic
