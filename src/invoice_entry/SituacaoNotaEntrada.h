#pragma once

#include <QString>

#include <array>
#include <span>

// The situations of an incoming invoice as the register shows them: the
// one-letter code of KORVA_MAT.NOTA_ENTRADA.SITUACAO, the status box of the
// list that filters it, the words of DESCRICAO_SITUACAO and the screen code
// whose caption and colour KORVA_NFE.DESCRICAO_SITUACAO_TELAS gives.
namespace korva::nota_entrada {

struct Situacao {
    QChar codigo;
    const char* caixa;           // name of the status box
    const char* legenda;         // caption of the box until the server gives one
    const char* descricao;       // words of DESCRICAO_SITUACAO
    QChar codigoTela;            // screen code of the caption and colour
    const char* parametro;       // parameter of the list query that admits the code
    bool marcadaAoAbrir;         // box checked when the window opens
};

// In the order of the status boxes in the window.
const std::array<Situacao, 8>& Situacoes();

// The six situations of the older register, in the order of its status
// boxes: the analysis situations ('O', 'L') belong to the newer one only.
std::span<const Situacao> SituacoesTelaAntiga();

// The entry of a code; nullptr for a code not in the table.
const Situacao* SituacaoDoCodigo(QChar codigo);

}  // namespace korva::nota_entrada
