# Debian's stb_image (2.27) has faults that hostile files reach:
#  - a JPEG Huffman table that declares more than 256 codes writes past the decoder's
#    tables (fixed upstream in 2.28 with the "bad size list" check applied here);
#  - a JPEG scan that names a Huffman table no DHT segment defined decodes with whatever
#    the heap held there and indexes outside the tables: the decoder state starts zeroed and
#    such scans are refused;
#  - a zero-length PNG chunk before any image data calls memcpy with a null buffer;
#  - a PNG data chunk grows the data buffer to the length it claims before reading it, so
#    a few bytes claiming 2 GB allocate 2 GB: a length beyond the bytes left is refused first.
# We decode from a copy of the system header with those fixes, written into the build
# folder; a header that already has them is copied unchanged.
# Replaces `old` by `new` in the variable `var`; fails when `old` is not there exactly once.
function(sn_stb_replace_once var old new)
  string(FIND "${${var}}" "${old}" first)
  string(FIND "${${var}}" "${old}" last REVERSE)
  if(first EQUAL -1 OR NOT first EQUAL last)
    message(FATAL_ERROR "stb_image.h: the text to patch is missing or repeated:\n${old}")
  endif()
  string(REPLACE "${old}" "${new}" result "${${var}}")
  set(${var} "${result}" PARENT_SCOPE)
endfunction()

# Records which Huffman tables a DHT segment defined and refuses a scan that decodes with
# one it did not (progressive DC refinement scans use none, DC scans no AC table).
function(sn_stb_refuse_undefined_huffman var)
  set(text "${${var}}")
  string(FIND "${text}" "sn_defined_dc" already_fixed)
  if(NOT already_fixed EQUAL -1)
    return()
  endif()
  sn_stb_replace_once(text "   stbi__huffman huff_ac[4];\n"
    "   stbi__huffman huff_ac[4];\n   unsigned sn_defined_dc, sn_defined_ac;\n")
  sn_stb_replace_once(text
    "               if (!stbi__build_huffman(z->huff_dc+th, sizes)) return 0;\n"
    "               if (!stbi__build_huffman(z->huff_dc+th, sizes)) return 0;\n               z->sn_defined_dc |= 1u << th;\n")
  sn_stb_replace_once(text
    "               if (!stbi__build_huffman(z->huff_ac+th, sizes)) return 0;\n"
    "               if (!stbi__build_huffman(z->huff_ac+th, sizes)) return 0;\n               z->sn_defined_ac |= 1u << th;\n")
  sn_stb_replace_once(text
    "         z->spec_end = 63;\n      }\n   }\n\n   return 1;\n}\n"
    "         z->spec_end = 63;\n      }\n   }\n\n   for (i=0; i < z->scan_n; ++i) {\n      int dc = z->img_comp[z->order[i]].hd, ac = z->img_comp[z->order[i]].ha;\n      int uses_dc = z->spec_start == 0 && (!z->progressive || z->succ_high == 0);\n      int uses_ac = !z->progressive || z->spec_start != 0;\n      if (uses_dc && !(z->sn_defined_dc >> dc & 1)) return stbi__err(\"undefined DC huff\",\"Corrupt JPEG\");\n      if (uses_ac && !(z->sn_defined_ac >> ac & 1)) return stbi__err(\"undefined AC huff\",\"Corrupt JPEG\");\n   }\n\n   return 1;\n}\n")
  # Every decoder state starts zeroed, so nothing of it depends on what the heap held.
  string(REPLACE "stbi__malloc(sizeof(stbi__jpeg))" "stbi__sn_zeroed_jpeg()" text "${text}")
  sn_stb_replace_once(text "static void *stbi__jpeg_load(stbi__context *s,"
    "static stbi__jpeg *stbi__sn_zeroed_jpeg(void)\n{\n   stbi__jpeg *j = (stbi__jpeg *) stbi__malloc(sizeof(stbi__jpeg));\n   if (j) memset(j, 0, sizeof(stbi__jpeg));\n   return j;\n}\n\nstatic void *stbi__jpeg_load(stbi__context *s,")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

# The whole file is in memory: a chunk cannot be longer than what is left of it.
function(sn_stb_refuse_idat_beyond_the_file var)
  set(text "${${var}}")
  string(FIND "${text}" "idat beyond the file" already_fixed)
  if(NOT already_fixed EQUAL -1)
    return()
  endif()
  sn_stb_replace_once(text
    "            if ((int)(ioff + c.length) < (int)ioff) return 0;\n"
    "            if ((int)(ioff + c.length) < (int)ioff) return 0;\n            if (c.length > (stbi__uint32)(s->img_buffer_end - s->img_buffer)) return stbi__err(\"idat beyond the file\",\"Corrupt PNG\");\n")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

function(sn_patched_stb_image out_dir)
  get_target_property(stb_dirs sn::stb INTERFACE_INCLUDE_DIRECTORIES)
  find_file(stb_header stb_image.h PATHS ${stb_dirs}
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH NO_CACHE REQUIRED)
  file(READ ${stb_header} text)

  set(huffman_old "      for (j=0; j < count[i]; ++j)\n         h->size[k++] = (stbi_uc) (i+1);\n")
  set(huffman_new "      for (j=0; j < count[i]; ++j) {\n         h->size[k++] = (stbi_uc) (i+1);\n         if(k >= 257) return stbi__err(\"bad size list\",\"Corrupt JPEG\");\n      }\n")
  set(getn_old "static int stbi__getn(stbi__context *s, stbi_uc *buffer, int n)\n{\n")
  set(getn_new "${getn_old}   if (n == 0) return 1;\n")

  string(FIND "${text}" "bad size list" already_fixed)
  if(already_fixed EQUAL -1)
    string(FIND "${text}" "${huffman_old}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "stb_image.h at ${stb_header} is neither 2.27 nor fixed")
    endif()
    string(REPLACE "${huffman_old}" "${huffman_new}" text "${text}")
  endif()
  sn_stb_refuse_undefined_huffman(text)
  sn_stb_refuse_idat_beyond_the_file(text)
  string(FIND "${text}" "${getn_new}" getn_fixed)
  if(getn_fixed EQUAL -1)
    string(REPLACE "${getn_old}" "${getn_new}" text "${text}")
  endif()

  # configure_file rewrites the copy only when it changes, so builds stay incremental.
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/stb_image.h.new "${text}")
  configure_file(${CMAKE_CURRENT_BINARY_DIR}/stb_image.h.new ${out_dir}/stb_image.h COPYONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${stb_header})
endfunction()
