# The libraries' export tables are a contract with the host: each library
# exports exactly the names below, nothing more, nothing missing. A new entry
# point is added here with the issue that builds it.
#   cmake -DNM=<nm> -DTARQUEL=<libTarquel.so> -DTARQUEL_2=<libTarquel_2.so>
#         -DHOST_WINDOWS=<libkorva-host-windows.so> -P check_exports.cmake
cmake_minimum_required(VERSION 3.25)

set(TARQUEL_2_EXPORTS
  DBSync
  LibExit
  Ex_F_Nota_Entrada_Novo
  executa_nota_entrada
  ex_ImpressaoNotaEntradaCorvane
  ex_imprime_nota_entrada_plunet
  ex_ImpressaoNotaEntradaGelvorin
  ex_imprime_nota_entrada_ostrel
  ex_imprime_nota_entrada_ostrel_continuo
  ex_imprime_nota_entrada_ostrel_norvale
  ex_imprime_nota_entrada_ostrel_passeira
  ex_imprime_nota_entrada_ostrel_brondel
  ex_imprime_nota_entrada_ostrel_quelvora
  ex_imprime_nota_entrada_varnocCP
  ex_imprime_nota_entrada_dalmero
  ex_imprime_nota_entrada_nurvest
  ex_ImprimeNotaEntradaSelbar
  ex_imprime_nota_entrada_tovrin
  ex_imprime_nota_entrada_quimel
  ex_imprime_nota_entrada_lurdane
  ex_ImprimeNotaEntradaLurdaneNovo
  ex_imprime_nota_entrada_pelvaro
)

set(TARQUEL_EXPORTS
  DBSync
  LibExit
  ex_pagamento_titulo
  Ex_F_Liquidacao_Titulo
  Ex_F_Cancelamento_Liquidacao_Titulo
  ex_impressao_cheque_travisol
  ex_processar_retorno_bradesco
  ex_processar_retorno_bradescocnab240
  ex_processar_retorno_brasil
  ex_processar_retorno_cnab240
  ex_processar_retorno_hsbc
  ex_processar_retorno_itau
  ex_processar_retorno_real
  ex_processar_retorno_safra
  ex_processar_retorno_santander
  ex_processar_retorno_unibanco
  ex_gera_pagamento_eletronico_bradesco
  ex_gera_pagamento_eletronico_bradescocnab240
  ex_gera_pagamento_eletronico_brasil
  ex_gera_pagamento_eletronico_citibank
  ex_gera_pagamento_eletronico_cnab240
  ex_gera_pagamento_eletronico_hsbc
  ex_gera_pagamento_eletronico_itau
  ex_gera_pagamento_eletronico_real
  ex_gera_pagamento_eletronico_safra
  ex_gera_pagamento_eletronico_santander
  ex_gera_pagamento_eletronico_unibanco
  ex_imprime_boletos_nota_saida_banco_do_brasil
  ex_imprime_boletos_nota_saida_bradesco
  ex_imprime_boletos_nota_saida_credinosp
  ex_imprime_boletos_nota_saida_real
  ex_impressao_boleto_meskol
  ex_impressao_duplicata_hollivar
  ex_impressao_duplicata_lurdane
)

# The host's window plugin: its attach and release entries and its window table.
set(HOST_WINDOWS_EXPORTS
  DBSync
  LibExit
  korva_host_windows
)

set(failures 0)
foreach(library TARQUEL_2 TARQUEL HOST_WINDOWS)
  set(file ${${library}})
  execute_process(COMMAND ${NM} -D --defined-only ${file}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(SEND_ERROR "${NM} failed on ${file}: ${error}")
    math(EXPR failures "${failures} + 1")
    continue()
  endif()
  # "<address> <type> <name>" per symbol.
  string(REGEX MATCHALL "[^\n]+" lines "${output}")
  set(exported "")
  foreach(line IN LISTS lines)
    # A lower-case type is a local symbol that binds nothing outside (the
    # undefined-behaviour sanitizer's function type data); "u" is a GNU
    # unique symbol, which is global.
    if(line MATCHES " [a-hj-tv-z] [^ ]+$")
      continue()
    endif()
    string(REGEX REPLACE "^.* " "" name "${line}")
    list(APPEND exported ${name})
  endforeach()
  set(expected ${${library}_EXPORTS})
  set(extra ${exported})
  list(REMOVE_ITEM extra ${expected})
  set(missing ${expected})
  list(REMOVE_ITEM missing ${exported})
  if(extra OR missing)
    list(JOIN extra ", " extra)
    list(JOIN missing ", " missing)
    message(SEND_ERROR "${file}:\n  exported but not listed: ${extra}\n  listed but not exported: ${missing}")
    math(EXPR failures "${failures} + 1")
  else()
    message(STATUS "${file}: exports as listed")
  endif()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} export table(s) differ from their list")
endif()
