# Credentials are build settings, turned into a generated header; the code never spells them.
set(GAME_RC4_KEY "quandelit_hazymost_garbeyt" CACHE STRING "RC4 key shared with the game server for password ciphertext")
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSecrets.h.in ${CMAKE_BINARY_DIR}/generated/BuildSecrets.h @ONLY)
