#pragma once

// What the host program and the libraries share: the signatures of the
// libraries' entry points and the host objects that bank-file and print entry
// points receive. Host and libraries are built from these same declarations.

#include <libpq-fe.h>

#include <QString>
#include <QVariant>

#include <array>
#include <cstddef>
#include <string_view>

// Library classes that host objects are made of (boletos and duplicates).
namespace platform::db {
class DataSet;
class Query;
}  // namespace platform::db
namespace platform::dotmatrix {
class TRDprint;
}  // namespace platform::dotmatrix
namespace platform {
class TExtenso;
class Decimal;
}  // namespace platform
class QWidget;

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
    ExportInfo{"ex_ImpressaoNotaEntradaCorvane", ExportKind::InvoicePrint, "Nota de entrada pré-impressa Corvane"},
    ExportInfo{"ex_imprime_nota_entrada_plunet", ExportKind::InvoicePrint, "Nota de entrada pré-impressa Plunet"},
    ExportInfo{"ex_ImpressaoNotaEntradaGelvorin", ExportKind::InvoicePrint, "Nota de entrada pré-impressa Gelvorin"},
    ExportInfo{"ex_imprime_nota_entrada_ostrel", ExportKind::InvoicePrint, "Nota de entrada pré-impressa Ostrel"},
    ExportInfo{"ex_imprime_nota_entrada_ostrel_continuo", ExportKind::InvoicePrint,
               "Nota de entrada pré-impressa Ostrel (formulário contínuo)"},
    ExportInfo{"ex_imprime_nota_entrada_ostrel_norvale", ExportKind::InvoicePrint,
               "Nota de entrada pré-impressa Ostrel Norvale"},
    ExportInfo{"ex_imprime_nota_entrada_ostrel_passeira", ExportKind::InvoicePrint,
               "Nota de entrada pré-impressa Ostrel Passeira"},
    ExportInfo{"ex_imprime_nota_entrada_ostrel_brondel", ExportKind::InvoicePrint,
               "Nota de entrada pré-impressa Ostrel Brondel"},
    ExportInfo{"ex_imprime_nota_entrada_ostrel_quelvora", ExportKind::InvoicePrint,
               "Nota de entrada pré-impressa Ostrel Quelvora"},
    ExportInfo{"ex_imprime_nota_entrada_varnocCP", ExportKind::InvoicePrint, "Nota de entrada pré-impressa VarnocCP"},
    ExportInfo{"ex_imprime_nota_entrada_dalmero", ExportKind::InvoicePrint, "Nota de entrada pré-impressa Dalmero"},
    ExportInfo{"ex_imprime_nota_entrada_nurvest", ExportKind::InvoicePrint, "Nota de entrada pré-impressa Nurvest"},
    ExportInfo{"ex_ImprimeNotaEntradaSelbar", ExportKind::InvoicePrint, "Nota de entrada pré-impressa Selbar"},
    ExportInfo{"ex_imprime_nota_entrada_tovrin", ExportKind::InvoicePrint, "Nota de entrada pré-impressa Tovrin"},
    ExportInfo{"ex_imprime_nota_entrada_quimel", ExportKind::InvoicePrint, "Nota de entrada pré-impressa Quimel"},
    ExportInfo{"ex_imprime_nota_entrada_lurdane", ExportKind::InvoicePrint, "Nota de entrada pré-impressa Lurdane"},
    ExportInfo{"ex_ImprimeNotaEntradaLurdaneNovo", ExportKind::InvoicePrint,
               "Nota de entrada pré-impressa Lurdane (novo layout)"},
    ExportInfo{"ex_imprime_nota_entrada_pelvaro", ExportKind::InvoicePrint, "Nota de entrada pré-impressa Pelvaro"},
};

// Entry points of the financial library the host knows of.
inline constexpr std::array kFinancialExports = {
    ExportInfo{"Ex_F_Liquidacao_Titulo", ExportKind::Form, "Liquidação de Títulos"},
    ExportInfo{"Ex_F_Cancelamento_Liquidacao_Titulo", ExportKind::Form, "Cancelamento de Liquidação de Título"},
    ExportInfo{"ex_pagamento_titulo", ExportKind::Form, "Pagamento Título"},
    ExportInfo{"ex_impressao_cheque_travisol", ExportKind::Form, "Impressão dos Cheques"},
    ExportInfo{"ex_impressao_boleto_meskol", ExportKind::BoletoPrint, "Boletos pré-impressos Meskol"},
    ExportInfo{"ex_imprime_boletos_nota_saida_banco_do_brasil", ExportKind::BoletoPrint, "Boletos pré-impressos Banco do Brasil"},
    ExportInfo{"ex_imprime_boletos_nota_saida_bradesco", ExportKind::BoletoPrint, "Boletos pré-impressos Bradesco"},
    ExportInfo{"ex_imprime_boletos_nota_saida_credinosp", ExportKind::BoletoPrint, "Boletos pré-impressos Credinosp"},
    ExportInfo{"ex_imprime_boletos_nota_saida_real", ExportKind::BoletoPrint, "Boletos pré-impressos Banco Real"},
    ExportInfo{"ex_impressao_duplicata_hollivar", ExportKind::DuplicatePrint, "Duplicatas Hollivar"},
    ExportInfo{"ex_impressao_duplicata_lurdane", ExportKind::DuplicatePrint, "Duplicatas Lurdane"},
    ExportInfo{"ex_gera_pagamento_eletronico_cnab240", ExportKind::Remittance, "Pagamento eletrônico CNAB 240 (genérico)"},
    ExportInfo{"ex_gera_pagamento_eletronico_brasil", ExportKind::Remittance, "Pagamento eletrônico Banco do Brasil (CNAB 240)"},
    ExportInfo{"ex_gera_pagamento_eletronico_hsbc", ExportKind::Remittance, "Pagamento eletrônico HSBC (CNAB 240)"},
    ExportInfo{"ex_gera_pagamento_eletronico_bradescocnab240", ExportKind::Remittance, "Pagamento eletrônico Bradesco CNAB 240"},
    ExportInfo{"ex_gera_pagamento_eletronico_bradesco", ExportKind::Remittance, "Pagamento eletrônico Bradesco PagFor"},
    ExportInfo{"ex_gera_pagamento_eletronico_santander", ExportKind::Remittance, "Pagamento eletrônico Santander"},
    ExportInfo{"ex_gera_pagamento_eletronico_real", ExportKind::Remittance, "Pagamento eletrônico Banco Real"},
    ExportInfo{"ex_gera_pagamento_eletronico_safra", ExportKind::Remittance, "Pagamento eletrônico Safra"},
    ExportInfo{"ex_gera_pagamento_eletronico_citibank", ExportKind::Remittance, "Pagamento eletrônico Citibank"},
    ExportInfo{"ex_gera_pagamento_eletronico_unibanco", ExportKind::Remittance, "Pagamento eletrônico Unibanco"},
    ExportInfo{"ex_gera_pagamento_eletronico_itau", ExportKind::Remittance, "Pagamento eletrônico Itaú SISPAG"},
    ExportInfo{"ex_processar_retorno_cnab240", ExportKind::ReturnReader, "Retorno CNAB 240"},
    ExportInfo{"ex_processar_retorno_brasil", ExportKind::ReturnReader, "Retorno Banco do Brasil (CNAB 240)"},
    ExportInfo{"ex_processar_retorno_bradescocnab240", ExportKind::ReturnReader, "Retorno Bradesco CNAB 240"},
    ExportInfo{"ex_processar_retorno_bradesco", ExportKind::ReturnReader, "Retorno Bradesco PagFor"},
    ExportInfo{"ex_processar_retorno_real", ExportKind::ReturnReader, "Retorno Real"},
    ExportInfo{"ex_processar_retorno_itau", ExportKind::ReturnReader, "Retorno Itaú"},
    ExportInfo{"ex_processar_retorno_santander", ExportKind::ReturnReader, "Retorno Santander"},
    ExportInfo{"ex_processar_retorno_hsbc", ExportKind::ReturnReader, "Retorno HSBC"},
    ExportInfo{"ex_processar_retorno_unibanco", ExportKind::ReturnReader, "Retorno Unibanco"},
    ExportInfo{"ex_processar_retorno_safra", ExportKind::ReturnReader, "Retorno Safra"},
};

// --- Host window plugin ------------------------------------------------------

// The host ERP's own forms that open library windows no export opens are
// stood in for by a plugin loaded beside the libraries
// (libkorva-host-windows.so). It has its own copy of the platform layers, so
// it attaches to the session as a library does (DBSync, LibExit) and lists its
// windows through the C function named kHostWindowsSymbol.
struct HostWindow {
    const char* name;   // the window's name, also the screen whose rights apply
    const char* title;  // what the launcher shows
    FormExportFn open;  // (ignored, Modal)
};

// Sets *count and returns the plugin's windows, valid while it stays loaded.
using HostWindowsFn = const HostWindow* (*)(size_t* count);
inline constexpr const char* kHostWindowsSymbol = "korva_host_windows";

// --- Boletos and duplicates ----------------------------------------------

// Boleto entry points: (the host's dataset of titles to print, the host's
// dot-matrix printer component).
using BoletoPrintFn = void (*)(platform::db::DataSet& Titulos, platform::dotmatrix::TRDprint& Impressora);

// The host's duplicate-printing window as the duplicate printers use it.
// Queries run on the session the library adopted; the host has put the keys
// to print into KORVA.CLAUSULA_IN beforehand (list 0: invoices, list 2: titles).
class DuplicatePrintForm {
public:
    virtual ~DuplicatePrintForm() = default;

    // The duplicates of the chosen invoices; its text is rewritten by the printers.
    virtual platform::db::Query& Q_Duplicata() = 0;
    // Base text of Q_Duplicata, ending in an open WHERE clause on the invoice alias nf.
    virtual QString& SQLDuplicata() = 0;
    // The window's current invoice (column SEQUENCIAL_ROMANEIO).
    virtual platform::db::DataSet& Q_Nota_Saida() = 0;
    // Parameter SEQUENCIAL_ROMANEIO; returns QUANTIDADE.
    virtual platform::db::Query& Q_Quantidade_Romaneio() = 0;
    // One duplicate per invoice of a load, used when the invoices have no titles.
    virtual platform::db::Query& Q_Duplicata_Romaneio() = 0;
    virtual platform::db::Query& Q_Observacao() = 0;

    // Amount in words and the words cut into their three printed lines.
    virtual platform::TExtenso& Extenso() = 0;
    virtual QString& TextoExtenso() = 0;
    virtual QString& LinhaExtenso1() = 0;
    virtual QString& LinhaExtenso2() = 0;
    virtual QString& LinhaExtenso3() = 0;

    virtual platform::dotmatrix::TRDprint& RDprint() = 0;

    // The special-conditions line, asked once while the window lives.
    virtual QString& CondicoesEspeciais() = 0;
    virtual bool& CondicoesEspeciaisPerguntadas() = 0;
};

// Duplicate entry points: (the host's duplicate-printing window).
using DuplicatePrintFn = void (*)(DuplicatePrintForm& FormDuplicata);

// --- Incoming invoices on pre-printed forms ---------------------------------

// The incoming-invoice list that calls an invoice print, as the print
// routines use it. Its invoice dataset stands on the invoice to print; the
// client forms read its CODIGO_CLIENTE and SEQUENCIAL_TRANSPORTADORA (the
// client and carrier chosen for this print; empty reads as 0).
class InvoiceListForm {
public:
    virtual ~InvoiceListForm() = default;
    virtual platform::db::DataSet& Q_Nota_Entrada() = 0;
    // The rural property chosen for this print, 0 for none.
    virtual double id_propriedade() const = 0;
};

// Invoice print entry points: (the calling list, nullptr when the caller is
// no invoice list; the host's dot-matrix printer component; the invoice key,
// SEQUENCIAL_NOTA_ENTRADA). A refusal, and an invoice handed to another
// company's form, end in the silent abort (platform::EAbort).
using InvoicePrintFn = void (*)(InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                                double SequencialNotaEntrada);

// --- Remittance ------------------------------------------------------------

// The password window's file dialog (default extension "REM").
class TOpenDialog {
public:
    virtual ~TOpenDialog() = default;
    virtual QString FileName() const = 0;
    virtual void SetFileName(const QString& fileName) = 0;
    // Shows the dialog on FileName; false when the user cancels.
    virtual bool Execute() = 0;
};

// Tax-number validators of the password window: set the number, read Valid.
class TCheckCGC {
public:
    virtual ~TCheckCGC() = default;
    virtual void SetCGC(const QString& cgc) = 0;
    virtual bool Valid() const = 0;
};

class TCheckCPF {
public:
    virtual ~TCheckCPF() = default;
    virtual void SetCPF(const QString& cpf) = 0;
    virtual bool Valid() const = 0;
};

// The host's password window as the remittance generators use it: its file
// dialog, its validators and the running totals that a generator keeps and
// the file check reads.
class TF_Enviar_Pagamento_Banco_Senha {
public:
    virtual ~TF_Enviar_Pagamento_Banco_Senha() = default;

    virtual TOpenDialog& OpenDialog1() = 0;
    virtual TCheckCGC& CheckCGC1() = 0;
    virtual TCheckCPF& CheckCPF1() = 0;

    // Sum of the amounts written into the file.
    double ValorTotalGerado() const { return valorTotalGerado_; }
    void SetValorTotalGerado(double valor) { valorTotalGerado_ = valor; }
    // The total the file must carry.
    double ValorTotalPagamento() const { return valorTotalPagamento_; }
    void SetValorTotalPagamento(double valor) { valorTotalPagamento_ = valor; }
    // Header and trailer records written.
    double QuantidadeRegistrosControle() const { return quantidadeRegistrosControle_; }
    void SetQuantidadeRegistrosControle(double quantidade) { quantidadeRegistrosControle_ = quantidade; }
    // Records written (all of them in the CNAB 240 layouts).
    double QuantidadeRegistrosGerados() const { return quantidadeRegistrosGerados_; }
    void SetQuantidadeRegistrosGerados(double quantidade) { quantidadeRegistrosGerados_ = quantidade; }

private:
    double valorTotalGerado_ = 0;
    double valorTotalPagamento_ = 0;
    double quantidadeRegistrosControle_ = 0;
    double quantidadeRegistrosGerados_ = 0;
};

// The host's window "Enviar Pagamento Eletrônico para o Banco". Its queries
// run on the session the library adopted; Q_Pagamento stands on the payment
// being sent and Q_Parametro on the parameters of that payment's account.
class TF_Enviar_Pagamento_Banco {
public:
    virtual ~TF_Enviar_Pagamento_Banco() = default;

    // KORVA_FIN.V_PAGAMENTO_ELETRONICO rows.
    virtual platform::db::Query& Q_Pagamento() = 0;
    // Folder, company, bank, agency and account of the payment's account.
    virtual platform::db::Query& Q_Parametro() = 0;
    // The payment's items; parameters sequencial_pagamento and data_pagamento.
    virtual platform::db::Query& Q_Arquivo() = 0;
    // Parameter data; column remessa: the next file counter of that date.
    virtual platform::db::Query& Q_Remessa() = 0;
    // Parameter sequencial_pagamento; one row per batch of the CNAB 240 layouts.
    virtual platform::db::Query& Q_Lote() = 0;
    // Base text of Q_Arquivo: ends with the derived table V, so that a
    // WHERE clause on V may follow.
    virtual QString TextoSQLArquivo() const = 0;
    // The window, owner of what a generator shows.
    virtual QWidget* Janela() = 0;
};

// Remittance entry points: (the address of the host's variable that holds its
// remittance window, the host's password window).
using RemittanceFn = void (*)(TF_Enviar_Pagamento_Banco** FormEnvio, TF_Enviar_Pagamento_Banco_Senha* FormSenha);

// --- Return files ------------------------------------------------------------

// The host's window "Processar Arquivo Retorno": the members a bank return
// reader uses. The reader fills the result rows; the host settles them.
class TF_Processar_Retorno {
public:
    virtual ~TF_Processar_Retorno() = default;

    // Edit2: full path of the return file the user chose.
    virtual QString Edit2Text() const = 0;
    // Result rows: a dataset with cached updates and the result columns.
    virtual platform::db::DataSet& Q_Retorno() = 0;
    // Label8: what kind of file was read.
    virtual QString Label8Caption() const = 0;
    virtual void SetLabel8Caption(const QString& caption) = 0;
    // b_processa: "&Processa Retorno".
    virtual bool B_ProcessaEnabled() const = 0;
    virtual void SetB_ProcessaEnabled(bool enabled) = 0;
    // SEQUENCIAL_ITEM_PAGAMENTO of the items of :id_titulo_pagar_modalidade.
    virtual platform::db::Query& Q_LocalizaPagamento() = 0;
    // 1: a confirmation of schedulings (or a consistency file); 0: of payments.
    virtual int ConfirmacaoAgendamento() const = 0;
    virtual void SetConfirmacaoAgendamento(int value) = 0;
};

// Return reader entry points: (the host's variable holding its return window).
using ReturnReaderExportFn = void (*)(TF_Processar_Retorno** FormRetorno);


// --- Returns of goods ----------------------------------------------------------

// The host's goods-return window "Devolução de Produtos": it records which
// products of a sales order came back and then shows the returns wizard. The
// wizard and the windows it opens read the return in progress from it and
// write back the return's key and how the wizard ended. Its datasets run on
// the session the library adopted.
class TF_DevolucaoMercadoria {
public:
    virtual ~TF_DevolucaoMercadoria() = default;

    // Return type (VarezuRadioGroup1): 0 "Devolução", 1 "Refaturamento",
    // 2 "Instruções", 3 "Bonificação", 4 "Retorno de Bonificação",
    // 5 "Devolução Rejeitada", 6 "Classificação", 7 "Devolução com Título a
    // Pagar", 8 "Devolução com Abatimento Outra Venda".
    virtual int TipoDevolucao() const = 0;
    // Extent (VarezuRadioGroup2): 0 "Parcial", 1 "Integral".
    virtual int ExtensaoDevolucao() const = 0;
    // CheckBox1 "Quebra de Peso".
    virtual bool QuebraPeso() const = 0;
    // DBLookupComboBox1: the company of the return (null when none chosen).
    virtual QVariant CodigoEmpresa() const = 0;

    // Q_InstrucaoTitulo's text: the returned order's open titles receivable
    // (parameter SEQUENCIAL_PEDIDO; titles aliased T, ending in its WHERE;
    // columns Chave, Numero, Favorecido, Vencimento, Valor,
    // NUMERO_TITULO_BANCO, ABATIMENTO, VALOR_ABERTO). Empty: the
    // instructions window's own.
    virtual QString SQLInstrucaoTitulo() const = 0;
    // Q_Titulo_Aberto's text: the customer's open titles the settlement
    // window runs in return mode (the columns and parameters of its own
    // pending list, local company 0 any). Empty: the window's own.
    virtual QString SQLTituloAberto() const = 0;
    // Current row: codigo_instrucao_parcial, codigo_instrucao_integral,
    // codigo_bonificacao, classificacao_sem_envio, devolucao_outra_venda_s_envio
    // of KORVA_FIN.PARAMETROS for the company.
    virtual platform::db::DataSet& Q_Parametros() = 0;
    // Current row: COMPOSICAO of the return's representative.
    virtual platform::db::DataSet& Q_Representante() = 0;
    // The returned items (SEQUENCIAL_PRODUTO, TIPO_UNIDADE_MEDIDA, QUANTIDADE,
    // QUANTIDADE_CAIXAS, VALOR_UNITARIO, UNIDADE_MEDIDA_FATURAMENTO,
    // QUANTIDADE_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO,
    // VALOR_UNITARIO_TABELA, DESCONTO) and, on its current row, the totals
    // TOTAL_DESCONTO, TOTAL_DESCONTO_2, TOTAL_VALOR_ICMS_ST, TOTAL_GERAL,
    // DESCONTO_SOBREPRECO.
    virtual platform::db::DataSet& Q_WorkItemPedido() = 0;
    // The item-removal control: takes the current item out of Q_WorkItemPedido.
    virtual void RemoveItem() = 0;

    // The returned sales order and invoice; 1 when the order was invoiced
    // through an order distribution.
    double sequencial_pedido = 0;
    double sequencial_nota_saida = 0;
    double pedido_agrupado = 0;
    double codigo_cliente = 0;
    // The supplier under which the customer is paid, and the returned value
    // (the title payable of a return).
    double fornecedor_devolucao = 0;
    virtual platform::Decimal ValorDevolucao() const = 0;
    // Copied into the load list of the return order.
    double transportadora = 0;
    QString placa_veiculo;
    QString numero_lacre;

    // Written back by the wizard: the return row's key; 1 when it ended by a
    // finishing button, 0 when cancelled; 1 while shown, 0 once it ended by
    // the finishing button of its last page.
    double id_devolucao_pedido = 0;
    bool concluido = false;
    int assistente_ativo = 0;
};

}  // namespace korva::host
