#pragma once

#include "src/payables/ConfiguracaoModalidadeBanco.h"
#include "src/payables/LinhaColunas.h"
#include "src/payables/PadroesModalidadeBanco.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The screen state a modality row derives: which sub-page of the paying
// bank's tab is shown, which panels are visible or enabled, their captions,
// the items of the service-type groups that can be chosen, and the defaults
// the row receives. The bank tables are data; the window applies the result
// to its controls by name. A rerun on the same row gives the same screen.
namespace korva::titulo_pagar {

// Controls are named as in the layout; a name the layout lacks is kept in the
// window's record of flags all the same.
struct TelaModalidade {
    QStringList paginasAtivas;              // each becomes the active page of its page control
    QHash<QString, bool> abaVisivel;        // sub-page → its tab shown
    QHash<QString, QString> tituloAba;      // sub-page → caption
    QHash<QString, bool> controleVisivel;   // sub-page → its page control shown
    QHash<QString, bool> visivel;           // control → own visibility flag
    QHash<QString, bool> habilitado;
    QHash<QString, QString> texto;          // label captions
    QHash<QString, int> tamanhoMaximo;      // edits
    QHash<QString, bool> somenteLeitura;    // edits
    QHash<QString, QHash<int, bool>> itemHabilitado;  // group → item (from 0) → enabled
    bool carregaCamposCodigoBarra = false;
    std::optional<bool> contaPorLinhaDigitavel;  // HabilitaCamposCodigoBarra: "L" (true) or "B"
    bool saiFilialCitibank = false;
    // Banks 41, 422, 637 and 756: their own routines.
    std::optional<TelaModalidadeBanco> tela;
    EfeitosPadraoModalidade padroes;
};

// The title's columns the final step reads.
struct TituloDaTela {
    qint64 codigoFavorecido = 0;
    QString razaoSocialFornecedor, tipoPessoaFornecedor, cgcFornecedor;
    QString cgcFavorecido, razaoFavorecido;
    QString bancoFavorecido, agenciaFavorecido, digitoAgenciaFavorecido, contaFavorecido, digitoContaFavorecido;
};

struct EmpresaLocal {
    QString razaoSocial, tipoPessoa, cgc;
};

struct EntradaTela {
    int banco = 0;
    bool bradescoCnab240 = false;     // leiaute_pagfor is exactly "CNAB 240"
    EstadoLinha estado = EstadoLinha::Consulta;
    QString textoFormaLancamento;     // Santander's list text
    bool linhaDigitavelNaConta = false;  // the bill page's layout group of banks 41, 637, 756
    QString abaBanco;                 // the bank tab PageControl1 shows
    TituloDaTela titulo;
    // Own visibility flag of a control before this run (panels and tabs of
    // other banks keep theirs).
    std::function<bool(const QString& controle)> visivelAntes;
    std::function<std::optional<EmpresaLocal>()> empresaLocal;
    ColunaFornecedor doFornecedor;
    QString* modalidadeAnterior = nullptr;  // V_ModalidadePagamento
};

TelaModalidade DerivaTelaModalidade(const EntradaTela& entrada, LinhaColunas& linha);

}  // namespace korva::titulo_pagar
