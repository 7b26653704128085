/*
 * Cuts the detail segments A, J, O and N into the columns of a result row, at positions taken
 * mostly from a LayoutDetalhe. PreencheDetalhe picks the segment's function, which fills bank,
 * payee, account, due date and values and returns the payment-date field unjudged. Situacao turns
 * that field and the reader's verdict into the status columns, and EscreveComuns adds what does
 * not depend on the segment.
 */
#include "src/bankfiles/retorno/DetalheCnab240.h"

#include "src/bankfiles/retorno/Campos.h"
#include "src/bankfiles/retorno/Cnab240.h"

namespace korva::retorno::cnab240 {

namespace {

void SemConta(LinhaResultado& linha)
{
    linha.Limpa(Coluna::AGENCIA);
    linha.Limpa(Coluna::DIGITO_AGENCIA);
    linha.Limpa(Coluna::CONTA_CORRENTE);
    linha.Limpa(Coluna::DIGITO_CONTA_CORRENTE);
}

template <class R>
void Valores(const R& r, int documento, int pagamento, LinhaResultado& linha)
{
    const platform::Decimal valorDocumento = ValorDoCampo(r, documento, 15);
    linha.Quantia(Coluna::VALOR_DOCUMENTO, valorDocumento);
    // With equal positions the field is converted once, as in the default A layout, where 163-177
    // holds both amounts.
    linha.Quantia(Coluna::VALOR_PAGAMENTO, pagamento == documento ? valorDocumento : ValorDoCampo(r, pagamento, 15));
}

// The rows keep views of the line's fields and of literal texts, both alive
// as long as the reading's result (see ResultadoLeitura).

template <class R>
auto PreencheA(const R& r, const LayoutDetalhe::A& a, LinhaResultado& linha)
{
    linha.Numero(Coluna::BANCO, VistaNumerica(r, 21, 3));
    linha.TextoSemCopia(Coluna::AGENCIA, r.Vista(24, 5));
    linha.TextoSemCopia(Coluna::DIGITO_AGENCIA, r.Vista(29, 1));
    linha.Numero(Coluna::CONTA_CORRENTE, VistaNumerica(r, 30, 12));
    linha.TextoSemCopia(Coluna::DIGITO_CONTA_CORRENTE, r.Vista(42, 1));
    linha.TextoSemCopia(Coluna::FORNECEDOR, r.Vista(44, 30));
    linha.Data(Coluna::DATA_VENCIMENTO, DataOuVazia(r, 94, FormatoData::DDMMAAAA));
    Valores(r, a.valorDocumento, a.valorPagamento, linha);
    // Only the form is recorded here: the text is assembled from the row's columns when the window
    // is filled, so columns may still be written after this call.
    linha.CampoTotal(FormaCampoTotal::Completo);
    // The start goes along with the view because Situacao reads the date again from the line by
    // position.
    return CampoDataDe<decltype(r.Vista(1, 1))>{a.dataPagamento, r.Vista(a.dataPagamento, 8)};
}

template <class R>
auto PreencheJ(const R& r, const LayoutDetalhe::J& j, LinhaResultado& linha)
{
    linha.Numero(Coluna::BANCO, VistaNumerica(r, j.banco, 3));
    linha.Limpa(Coluna::AGENCIA);
    linha.Limpa(Coluna::CONTA_CORRENTE);
    linha.Limpa(Coluna::DIGITO_CONTA_CORRENTE);
    linha.TextoSemCopia(Coluna::FORNECEDOR, r.Vista(62, 30));
    linha.Data(Coluna::DATA_VENCIMENTO, DataOuVazia(r, 92, FormatoData::DDMMAAAA));
    Valores(r, j.valorDocumento, j.valorPagamento, linha);
    linha.CampoTotal(FormaCampoTotal::BancoFornecedor);
    return CampoDataDe<decltype(r.Vista(1, 1))>{145, r.Vista(145, 8)};
}

template <class R>
auto PreencheO(const R& r, const LayoutDetalhe::O& o, LinhaResultado& linha)
{
    const QString banco = NumeroDoCampo(r, o.banco, 3);
    linha.Numero(Coluna::BANCO, banco);
    SemConta(linha);
    // An empty bancoComConta turns this branch off. With the default "356", the branch comes from
    // 38-41 and the account from 42-48, replacing what SemConta cleared, while both check digits
    // stay clear.
    if (!o.bancoComConta.isEmpty() && banco == SemZerosEsquerda(o.bancoComConta)) {
        linha.TextoSemCopia(Coluna::AGENCIA, r.Vista(38, 4));
        linha.Numero(Coluna::CONTA_CORRENTE, VistaNumerica(r, 42, 7));
        linha.CampoTotal(FormaCampoTotal::Completo);
    } else {
        linha.CampoTotal(FormaCampoTotal::BancoFornecedor);
    }
    linha.TextoSemCopia(Coluna::FORNECEDOR, r.Vista(o.fornecedor, 30));
    linha.Data(Coluna::DATA_VENCIMENTO, DataOuVazia(r, o.vencimento, FormatoData::DDMMAAAA));
    Valores(r, o.valores, o.valores, linha);
    return CampoDataDe<decltype(r.Vista(1, 1))>{o.pagamento, r.Vista(o.pagamento, 8)};
}

template <class R>
auto PreencheN(const R& r, const LayoutDetalhe::N& n, LinhaResultado& linha)
{
    linha.Numero(Coluna::BANCO, VistaNumerica(r, 1, 3));
    SemConta(linha);
    linha.TextoSemCopia(Coluna::FORNECEDOR, r.Vista(n.fornecedor, 30));
    // In the default layout 88-95 serves as due date and payment date alike.
    linha.Data(Coluna::DATA_VENCIMENTO, DataOuVazia(r, n.vencimento, FormatoData::DDMMAAAA));
    Valores(r, n.valorDocumento, n.valorPagamento, linha);
    // With the account columns cleared, the complete form leaves the bank and the separators, as
    // in "356/-/-".
    linha.CampoTotal(FormaCampoTotal::Completo);
    return CampoDataDe<decltype(r.Vista(1, 1))>{n.pagamento, r.Vista(n.pagamento, 8)};
}

// Callers must have examined the segment: a letter other than A, J or O is cut as N. The four
// functions return the same type for a given R, which the deduced return type requires.
template <class R>
auto PreencheSegmento(const R& registro, QChar segmento, const LayoutDetalhe& layout, LinhaResultado& linha)
{
    if (segmento == u'A')
        return PreencheA(registro, layout.a, linha);
    if (segmento == u'J')
        return PreencheJ(registro, layout.j, linha);
    if (segmento == u'O')
        return PreencheO(registro, layout.o, linha);
    return PreencheN(registro, layout.n, linha);
}

template <class R>
void EscreveComunsDe(const R& registro, const ItemPagamento& item, const QString& formaLancamento,
                     LinhaResultado& linha)
{
    linha.TextoSemCopia(Coluna::TIPO, u"D");
    linha.Numero(Coluna::TIPO_DOCUMENTO, 0);
    // Copied, not viewed: the result holds a share of the file, which keeps the lines alive, but
    // none of the items.
    linha.Copia(Coluna::NUMERO_TITULO, item.sequencialTituloPagar);
    linha.Copia(Coluna::ID_TITULO_PAGAR_MODALIDADE, item.idTituloPagarModalidade);
    linha.Numero(Coluna::FORMA_PAGAMENTO, formaLancamento);
    linha.Numero(Coluna::CODIGO_BANCO, VistaNumerica(registro, 1, 3));
    EscreveOcorrencias(registro, linha);
}

// A segment text (Segmento) as its letter: empty, it is none.
QChar Letra(const QString& segmento) { return segmento.size() == 1 ? segmento.front() : QChar(); }

}  // namespace

// In the default layout J gives 183, so its matching number takes 183-202. Whatever is not A, J or
// O counts as N, as in PreencheSegmento.
int InicioChave(const LayoutDetalhe& layout, QChar segmento)
{
    if (segmento == u'A')
        return layout.chaves.a;
    if (segmento == u'J')
        return layout.chaves.j;
    if (segmento == u'O')
        return layout.chaves.o;
    return layout.chaves.n;
}

int InicioChave(const LayoutDetalhe& layout, const QString& segmento) { return InicioChave(layout, Letra(segmento)); }

CampoData PreencheDetalhe(const Registro& registro, QChar segmento, const LayoutDetalhe& layout, LinhaResultado& linha)
{
    return PreencheSegmento(registro, segmento, layout, linha);
}

CampoDataDe<QLatin1StringView> PreencheDetalhe(const RegistroDeBytes& registro, QChar segmento,
                                               const LayoutDetalhe& layout, LinhaResultado& linha)
{
    return PreencheSegmento(registro, segmento, layout, linha);
}

CampoData PreencheDetalhe(const Registro& registro, const QString& segmento, const LayoutDetalhe& layout,
                        LinhaResultado& linha)
{
    return PreencheDetalhe(registro, Letra(segmento), layout, linha);
}

// Uses only the start of `pagamento` and reads the date from `registro`, which must therefore be
// the line the field was cut from. A rejected line never has its date read.
void Situacao(const Registro& registro, const CampoData& pagamento, bool aceito, LinhaResultado& linha)
{
    if (aceito) {
        linha.TextoSemCopia(Coluna::SITUACAO, u"OK");
        linha.Data(Coluna::DATA_PAGAMENTO, DataObrigatoria(registro, pagamento.inicio, FormatoData::DDMMAAAA));
    } else {
        linha.TextoSemCopia(Coluna::SITUACAO, u"REJEITADO");
        linha.Limpa(Coluna::DATA_PAGAMENTO);
    }
}

void EscreveComuns(const Registro& registro, const ItemPagamento& item, const QString& formaLancamento,
                   LinhaResultado& linha)
{
    EscreveComunsDe(registro, item, formaLancamento, linha);
}

void EscreveComuns(const RegistroDeBytes& registro, const ItemPagamento& item, const QString& formaLancamento,
                   LinhaResultado& linha)
{
    EscreveComunsDe(registro, item, formaLancamento, linha);
}

}  // namespace korva::retorno::cnab240
