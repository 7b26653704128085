#pragma once

// What the host program and the libraries share: the signatures of the
// libraries' entry points and the host objects that bank-file and print entry
// points receive. Host and libraries are built from these same declarations.

#include <libpq-fe.h>

#include <array>
#include <string_view>

namespace korva::host {

// --- Frame ---------------------------------------------------------------

// DBSync(ignored, the host's open connection, ignored): the library adopts the
// connection and reads the session rows the host wrote just before.
using DBSyncFn = void (*)(void*, PGconn*, void*);
using LibExitFn = void (*)();

// Window entry points: (ignored, Modal).
using FormExportFn = void (*)(void* reserved, bool modal);

// Prefix of the session rows that hand the connection parameters to DBSync.
inline constexpr std::string_view kSessionRowMarker = "*BDE*";

// --- Launcher table --------------------------------------------------------

enum class ExportKind { Form, ReturnReader, Remittance, BoletoPrint, DuplicatePrint, InvoicePrint };

struct ExportInfo {
    const char* name;
    ExportKind kind;
    const char* caption;
};

// Entry points of the incoming-invoice library the host knows of.
inline constexpr std::array kIncomingInvoiceExports = {
    ExportInfo{"Ex_F_Nota_Entrada_Novo", ExportKind::Form, "Notas Fiscais de Entrada"},
    ExportInfo{"executa_nota_entrada", ExportKind::Form, "Notas Fiscais de Entrada (tela antiga)"},
};

// Entry points of the financial library the host knows of.
inline constexpr std::array kFinancialExports = {
    ExportInfo{"Ex_F_Liquidacao_Titulo", ExportKind::Form, "Liquidação de Títulos"},
    ExportInfo{"Ex_F_Cancelamento_Liquidacao_Titulo", ExportKind::Form, "Cancelamento de Liquidação de Título"},
    ExportInfo{"ex_pagamento_titulo", ExportKind::Form, "Pagamento Título"},
    ExportInfo{"ex_impressao_cheque_travisol", ExportKind::Form, "Impressão dos Cheques"},
};

}  // namespace korva::host
