/* snOrvix: Orvix markup (XML in UTF-8) parsed into a tree of elements, fed in chunks.
 *
 * Ownership in one line: a non-const snOrvixTag* is owned by the caller and freed with
 * snDeleteOrvixTag; a const snOrvixTag* is borrowed from its root and lives as long as the
 * root does. Every string returned is owned by its element and stays valid while the element
 * lives; copy what you keep.
 *
 * Element model: a name, attributes in document order, text content and child elements in
 * document order. Comments, processing instructions and the document type declaration are not
 * part of the tree. Every function accepts null handles and out-of-range indices and then
 * returns null or 0. The library never calls back into the caller and keeps no global state,
 * so separate parsers may be used from separate threads. */
#ifndef SN_ORVIX_H
#define SN_ORVIX_H

#if defined(_WIN32)
#  if defined(SNORVIX_BUILD)
#    define SNORVIX_API __declspec(dllexport)
#  else
#    define SNORVIX_API __declspec(dllimport)
#  endif
#  define SNORVIX_CALL __cdecl
#else
#  define SNORVIX_API __attribute__((visibility("default")))
#  define SNORVIX_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* A parser: collects the chunks of one document. Opaque. */
typedef struct snOrvixParser snOrvixParser;

/* An element of a parsed document. Opaque. */
typedef struct snOrvixTag snOrvixTag;

/* Parsing ---------------------------------------------------------------------------------- */

/* A new parser, owned by the caller (snDeleteOrvixParser); null only when out of memory. */
SNORVIX_API snOrvixParser* SNORVIX_CALL snCreateOrvixParser(void);

/* Feeds the next `length` bytes of the document; `last` is 1 on the final chunk, else 0.
 * Returns 1 while the text is well-formed so far, 0 once it is not (or on a null parser, a
 * negative length, null bytes with a nonzero length, or a chunk after the final one). After
 * a failure further chunks are ignored. */
SNORVIX_API int SNORVIX_CALL snParserOrvixBuffer(snOrvixParser* parser, const char* bytes,
                                                 int length, int last);

/* The root element, or null when the text did not parse: any markup error (including invalid
 * UTF-8), no root element, or the final chunk never came.
 * detach 1: the root is handed to the caller, who frees it with snDeleteOrvixTag; it outlives
 *           the parser, and later calls return null.
 * detach 0: the root stays owned by the parser and is freed with it. */
SNORVIX_API snOrvixTag* SNORVIX_CALL snGetParserOrvix(snOrvixParser* parser, int detach);

/* Why the text did not parse, as "line L, column C: reason", or null when it parsed (or has
 * not failed yet). Owned by the parser. */
SNORVIX_API const char* SNORVIX_CALL snGetOrvixParserError(const snOrvixParser* parser);

/* Frees the parser and the root it still holds. */
SNORVIX_API void SNORVIX_CALL snDeleteOrvixParser(snOrvixParser* parser);

/* Reading elements ------------------------------------------------------------------------- */

/* The element's name, or null for a null element. */
SNORVIX_API const char* SNORVIX_CALL snGetOrvixTagName(const snOrvixTag* tag);

/* The value of the attribute named exactly `name` (case-sensitive), or null when absent. */
SNORVIX_API const char* SNORVIX_CALL snGetOrvixTagAttr(const snOrvixTag* tag, const char* name);

/* The number of attributes. */
SNORVIX_API int SNORVIX_CALL snGetOrvixTagAttrCount(const snOrvixTag* tag);

/* Name and value of the attribute at `index` (0-based, document order), or null. */
SNORVIX_API const char* SNORVIX_CALL snGetOrvixTagAttrName(const snOrvixTag* tag, int index);
SNORVIX_API const char* SNORVIX_CALL snGetOrvixTagAttrValue(const snOrvixTag* tag, int index);

/* The number of child elements. */
SNORVIX_API int SNORVIX_CALL snGetOrvixTagSubTagCount(const snOrvixTag* tag);

/* The child element at `index` (0-based, document order), or null. `reserved` must be 0. */
SNORVIX_API const snOrvixTag* SNORVIX_CALL snGetOrvixTagSubTag(const snOrvixTag* tag, int index,
                                                             int reserved);

/* The text content: character data and CDATA sections of the element itself (not of its
 * children) concatenated in document order, entities decoded, line ends as "\n". Null when
 * the element has none, and also when it has child elements and its text is only white
 * space (that is indentation, not content). */
SNORVIX_API const char* SNORVIX_CALL snGetOrvixTagValue(const snOrvixTag* tag);

/* Where an element came from ------------------------------------------------------------ */

/* The line of the element's start tag in its document (1 for the first line), or 0 for a
 * null element. A copy keeps the lines of the elements it copies. */
SNORVIX_API int SNORVIX_CALL snGetOrvixTagLine(const snOrvixTag* tag);

/* Names the document a root came from (a path, as the caller spells it), so that messages
 * about any of its elements can say where they are; null clears it. Copies of any of its
 * elements keep the name. A child element is not changed. */
SNORVIX_API void SNORVIX_CALL snSetOrvixTagDocument(snOrvixTag* root, const char* name);

/* The document name of the element's root, or null when none was given. */
SNORVIX_API const char* SNORVIX_CALL snGetOrvixTagDocument(const snOrvixTag* tag);

/* Owning elements -------------------------------------------------------------------------- */

/* A deep copy of any element (root or child) as a new root owned by the caller; null for a
 * null element or when out of memory. */
SNORVIX_API snOrvixTag* SNORVIX_CALL snCloneOrvixTag(const snOrvixTag* tag);

/* Frees a root owned by the caller with all its children. Child elements and roots still held
 * by a parser are left alone: they are freed with their owner. */
SNORVIX_API void SNORVIX_CALL snDeleteOrvixTag(snOrvixTag* tag);

#ifdef __cplusplus
}
#endif

#endif /* SN_ORVIX_H */
