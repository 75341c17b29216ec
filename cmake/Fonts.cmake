# The fonts come from packages and are shipped as generated/fonts.
foreach(font Mplus1-Bold.otf Mplus1-ExtraBold.otf wqy-microhei.ttc)
    find_file(FONT_${font} ${font} REQUIRED PATH_SUFFIXES share/fonts/opentype/mplus share/fonts/truetype/wqy)
    file(COPY ${FONT_${font}} DESTINATION ${PROJECT_BINARY_DIR}/generated/fonts)
endforeach()
