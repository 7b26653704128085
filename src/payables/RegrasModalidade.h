#pragma once

#include "src/payables/RecusaModalidade.h"

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>

// The rules of a title's payment modality rows that hold whichever tab or
// window edits them: the amount still to launch, a new row's values and the
// checks before a row is posted.
namespace korva::titulo_pagar {

using platform::Decimal;

// What the title's rows already cover: all of them less the rejected
// electronic payments, and those already paid.
struct TotaisModalidade {
    Decimal valorTotal;
    Decimal valorModalidadeBaixada;
};

// After the rows are opened.
struct SaldoModalidades {
    Decimal restante;                     // still to launch
    bool adicionaHabilitado = false;      // "Ad&iciona"
    std::optional<Decimal> valorCarteira; // the title's new VALOR_CARTEIRA, when it changes
};

// `disponivel` is the title's net value less its payments made without a
// modality; `lancado` the rows' total less the rejected ones.
SaldoModalidades CalculaSaldoModalidades(const Decimal& disponivel, const Decimal& lancado, bool temLinhas,
                                         bool notaFechada, bool tituloBaixado);

// A new row: the part of the title's updated value no live row covers.
Decimal ValorPropostoNovaModalidade(const Decimal& valorAtualizado, const TotaisModalidade& totais);
// "2" when the supplier's account type is "2", else "1".
QString TipoContaNovaModalidade(const QString& tipoContaFornecedor);
inline const QString kModalidadeInicial = QStringLiteral("01");
inline const QString kDescricaoModalidadeInicial = QStringLiteral("Crédito Conta Corrente");

// The columns of a modality row the checks read or change.
struct LinhaModalidade {
    int bancoPagador = 0;  // CODIGO_BANCO_MODALIDADE; 0: none
    QString modalidade;
    QString finalidadeDoc;
    QString tipoChave;
    QString chavePix;
    QString tipoConta;
    QString pixQrcode;
    QString razaoSocialFavorecido;
    QString cnpjCpfFavorecido;
    QString tipoPessoaFavorecido;
    QString bancoFornecedor;
    QString agenciaFornecedor;
    QString digitoAgenciaFornecedor;
    QString contaFornecedor;
    QString digitoContaFornecedor;
    QString codigoBarraBoleto;
    QDate vencimentoBoleto;
    QDate pagamentoBoleto;
    QString codigoBanco;
    QString numeroReferenciaTributo;
    QString codigoParametroPagInss;
    QString descricaoParametroPagInss;
    QString idParametroPagamentoInss;
    Decimal valor;
    Decimal valorDocumento;
};

struct TituloDaModalidade {
    Decimal valor;
    Decimal valorAberto;
    Decimal valorAtualizado;
    Decimal valorLiquido;
};

struct ContextoGravacaoModalidade {
    bool validarCnpjCpf = false;  // validar_cnpj_cpf is 1
    bool editando = false;        // false: the row is being inserted
    Decimal valorAnterior;        // the row's VALOR before this edit
    TotaisModalidade totais;
    bool bradescoCnab240 = false; // bank 237's layout is "CNAB 240"
};

// The checks before a row is posted, in order; the row's derived columns
// (account type, Bradesco digits, cleared columns) are set as they pass.
TalvezRecusa ConfereModalidadeAntesDeGravar(LinhaModalidade& linha, const TituloDaModalidade& titulo,
                                            const ContextoGravacaoModalidade& contexto);

}  // namespace korva::titulo_pagar
