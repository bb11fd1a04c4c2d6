# Debian's stb_image (2.27) has two faults that hostile files reach:
#  - a JPEG Huffman table that declares more than 256 codes writes past the decoder's
#    tables (fixed upstream in 2.28 with the "bad size list" check applied here);
#  - a zero-length PNG chunk before any image data calls memcpy with a null buffer.
# We decode from a copy of the system header with those fixes, written into the build
# folder; a header that already has them is copied unchanged.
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
  string(FIND "${text}" "${getn_new}" getn_fixed)
  if(getn_fixed EQUAL -1)
    string(REPLACE "${getn_old}" "${getn_new}" text "${text}")
  endif()

  # configure_file rewrites the copy only when it changes, so builds stay incremental.
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/stb_image.h.new "${text}")
  configure_file(${CMAKE_CURRENT_BINARY_DIR}/stb_image.h.new ${out_dir}/stb_image.h COPYONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${stb_header})
endfunction()
