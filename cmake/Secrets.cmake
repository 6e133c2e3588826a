# Credentials are build settings, turned into a generated header; the code never spells them.
set(GAME_RC4_KEY "quandelit_hazymost_garbeyt" CACHE STRING "RC4 key shared with the game server for password ciphertext")
set(GAME_ARCHIVE_PASSWORD "Tq8!mZr4_Vx2#Lp9" CACHE STRING
  "Password of the configuration archive: 16 printable ASCII characters, shared by the library and the asset builder")
set(GAME_ICON_FTP_CREDENTIAL "ftp:Hb7tPq2XwLm9ZrVc4NsKy8DgFj3QeU" CACHE STRING
  "user:password of the icon-download FTP server, placed into the icon FTP address of the market settings")
set(GAME_WEB_PATH_TOKEN "Tm4qWeRb8LsYvHn2KdPx6JcUa9GfZo" CACHE STRING
  "Path segment in front of the game's web services (server list, announcements, activity keys)")

if(NOT GAME_WEB_PATH_TOKEN MATCHES "^[A-Za-z0-9_.~-]+$")
  message(FATAL_ERROR "GAME_WEB_PATH_TOKEN must be one URL path segment of unreserved characters")
endif()

string(LENGTH "${GAME_ARCHIVE_PASSWORD}" archive_password_length)
if(NOT archive_password_length EQUAL 16 OR NOT GAME_ARCHIVE_PASSWORD MATCHES "^[!-~]+$")
  message(FATAL_ERROR "GAME_ARCHIVE_PASSWORD must be 16 printable ASCII characters without blanks")
endif()

# game_c_literal(<out> <text>): the text with backslashes and double quotes escaped for a C string literal.
function(game_c_literal out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
game_c_literal(GAME_RC4_KEY_LITERAL "${GAME_RC4_KEY}")
game_c_literal(GAME_ARCHIVE_PASSWORD_LITERAL "${GAME_ARCHIVE_PASSWORD}")
game_c_literal(GAME_ICON_FTP_CREDENTIAL_LITERAL "${GAME_ICON_FTP_CREDENTIAL}")
game_c_literal(GAME_WEB_PATH_TOKEN_LITERAL "${GAME_WEB_PATH_TOKEN}")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSecrets.h.in ${CMAKE_BINARY_DIR}/generated/BuildSecrets.h @ONLY)
