/*
 * Keeps one static table of the invoice situations; the array reference, the span and the entry
 * pointers handed out all point into it and stay valid until the program ends.
 */
#include "src/invoice_entry/SituacaoNotaEntrada.h"

namespace korva::nota_entrada {

const std::array<Situacao, 8>& Situacoes()
{
    // Row order matters: SituacoesTelaAntiga takes the first six rows. codigo and codigoTela are
    // not interchangeable: 'A' has screen code 'D', while 'D' has 'I'.
    static const std::array<Situacao, 8> tabela = {{
        {u'A', "CkbAbertas", "* Abertas", "ABERTA", u'D', "ABERTA", true},
        {u'V', "CkbAdvertencia", "* Advertências", "ADVERTÊNCIAS", u'V', "ADVERTENCIA", true},
        {u'D', "CkbDivergentes", "* Divergentes", "DIVERGÊNCIAS", u'I', "DIVERGENTE", true},
        {u'C', "CkbCanceladas", "* Canceladas", "CANCELADA", u'C', "CANCELADA", false},
        {u'R', "CkbDenegadas", "* Denegadas", "DENEGADA", u'R', "DENEGADA", false},
        {u'F', "CkbFechadas", "* Fechadas", "FECHADA", u'F', "FECHADA", false},
        {u'O', "ChkAgAnalise", "* Ag. Análise", "AG. ANÁLISE", u'O', "AG_ANALISE", true},
        {u'L', "ChkAnalisado", "* Analisado", "ANALISADO", u'L', "ANALISADO", true},
    }};
    return tabela;
}

std::span<const Situacao> SituacoesTelaAntiga() { return std::span<const Situacao>(Situacoes()).first(6); }

const Situacao* SituacaoDoCodigo(QChar codigo)
{
    for (const Situacao& situacao : Situacoes()) {
        if (situacao.codigo == codigo)
            return &situacao;
    }
    return nullptr;
}

}  // namespace korva::nota_entrada
