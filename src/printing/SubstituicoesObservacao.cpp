/*
 * Runs an observation text through a fixed table of eleven routines, each replacing its own
 * placeholders and handing the result to the next. SubstituiObservacao drives the loop and keeps
 * the last good text, so one failing routine costs only its own replacements. Routines 1 to 3
 * fetch their values through FonteObservacao; the others use the values passed in. Routines 4 and
 * 6 also raise a flag in the result when their placeholder was present.
 */
#include "src/printing/SubstituicoesObservacao.h"

#include "platform/db/Query.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/BancoCompartilhado.h"

#include <exception>

namespace korva::impressao {

namespace {

// Simples writes no thousands separator, Milhar does; both keep two decimals. The rebate uses
// Milhar, the fine, interest and discount values use Simples.
QString Simples(const platform::Decimal& v) { return FormatFloat(QStringLiteral("####0.00"), v); }
QString Milhar(const platform::Decimal& v) { return FormatFloat(QStringLiteral(",0.00"), v); }

// Takes the text by value because QString::replace edits in place; every occurrence is replaced,
// with case respected.
QString Troca(QString texto, const QString& marca, const QString& valor)
{
    return texto.replace(marca, valor);
}

QString DataTexto(const QString& texto)
{
    if (texto.trimmed().isEmpty())
        return {};
    // Only the first ten characters are parsed, which drops a time part such as the one in
    // "dd/mm/yyyy hh:nn:ss". If StrToDate throws, the placeholder stays in the text, because
    // SubstituiObservacao discards the routine's result.
    return FormatDateTime(QStringLiteral("dd/mm/yyyy"), StrToDate(texto.trimmed().left(10)));
}

class FonteBanco : public FonteObservacao {
public:
    QString NumeroNota(qint64 t) override
    {
        // A title may be linked to several invoices. Le takes the first row only, so the ORDER BY
        // is what makes the link with the lowest id win every time.
        return Le(QStringLiteral(R"SQL(SELECT n.nota_saida
  FROM korva_fin.relacionamento_titulo_receber r
  JOIN korva_mat.nota_saida n ON n.sequencial_nota_saida = r.sequencial_nota_saida
 WHERE r.sequencial_titulo_receber = :SEQUENCIAL_TITULO_RECEBER
 ORDER BY r.id_relacionamento_titulo_receber)SQL"), t);
    }
    QString NumeroPedido(qint64 t) override
    {
        return Le(QStringLiteral(R"SQL(SELECT p.numero_pedido
  FROM korva_fin.relacionamento_titulo_receber r
  JOIN korva_ven.pedido p ON p.sequencial_pedido = r.sequencial_pedido
 WHERE r.sequencial_titulo_receber = :SEQUENCIAL_TITULO_RECEBER
 ORDER BY r.id_relacionamento_titulo_receber)SQL"), t);
    }
    QString CodigoCliente(qint64 t) override
    {
        return Le(QStringLiteral("SELECT codigo_cliente FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = :SEQUENCIAL_TITULO_RECEBER"), t);
    }
    QString CodigoAgente(qint64 t) override
    {
        return Le(QStringLiteral("SELECT codigo_representante FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = :SEQUENCIAL_TITULO_RECEBER"), t);
    }

private:
    // Shared by the four lookups, so every statement must name its parameter
    // SEQUENCIAL_TITULO_RECEBER and put the wanted value in its first column. No row gives an
    // empty string, which then removes the placeholder.
    static QString Le(const QString& sql, qint64 titulo)
    {
        platform::db::Query q(&korva::BancoCompartilhado());
        q.SQL().SetText(sql);
        q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->SetAsInteger(titulo);
        q.Open();
        return q.IsEmpty() ? QString() : q.Fields(0)->AsString();
    }
};

QString Rotina1(const QString& t, const ValoresObservacao& v, FonteObservacao& f, ObservacaoSubstituida&)
{
    // The contains test spares a database query when the placeholder is absent; routines 2 and 3
    // do the same.
    return t.contains(QStringLiteral("<numero nota>")) ? Troca(t, QStringLiteral("<numero nota>"), f.NumeroNota(v.sequencialTitulo)) : t;
}

QString Rotina2(const QString& t, const ValoresObservacao& v, FonteObservacao& f, ObservacaoSubstituida&)
{
    return t.contains(QStringLiteral("<numero pedido>")) ? Troca(t, QStringLiteral("<numero pedido>"), f.NumeroPedido(v.sequencialTitulo)) : t;
}

QString Rotina3(const QString& t, const ValoresObservacao& v, FonteObservacao& f, ObservacaoSubstituida&)
{
    // Both replacements are built in a local copy. If the second lookup throws, the client code
    // already put in is lost as well, and both placeholders remain.
    QString r = t;
    if (r.contains(QStringLiteral("<codigo cliente>")))
        r = Troca(r, QStringLiteral("<codigo cliente>"), f.CodigoCliente(v.sequencialTitulo));
    if (r.contains(QStringLiteral("<codigo agente>")))
        r = Troca(r, QStringLiteral("<codigo agente>"), f.CodigoAgente(v.sequencialTitulo));
    return r;
}

QString Rotina4(const QString& t, const ValoresObservacao& v, FonteObservacao&, ObservacaoSubstituida& s)
{
    static const QString marca = QStringLiteral("<valor abatimento>");
    if (!t.contains(marca))
        return t;
    // Stays empty when sentences are asked for but there is no rebate or opcaoValor is not 0; the
    // placeholder is then simply removed. Outside sentence mode the bare amount goes in, zero
    // included.
    QString valor;
    if (v.gerarObsPadraoVariaveis != 1)
        valor = Milhar(v.descontoAbatimento);
    else if (v.descontoAbatimento > platform::Decimal() && v.opcaoValor == 0)
        valor = QStringLiteral(" Conceder Abatimento de R$") + Milhar(v.descontoAbatimento) + QStringLiteral(" sobre o Valor do Título");
    const QString r = Troca(t, marca, valor);
    // Set only after the replacement is done, and also when the inserted value is empty: it
    // reports that the placeholder occurred, not that a rebate was printed.
    s.observacaoValorAbatimento = 1;
    return r;
}

QString Rotina5(const QString& t, const ValoresObservacao& v, FonteObservacao&, ObservacaoSubstituida&)
{
    // This placeholder is spelled with an underscore; the spelling with a space belongs to
    // Rotina7. Both take valorMulta.
    return Troca(t, QStringLiteral("<valor_multa>"), Simples(v.valorMulta));
}

QString Rotina6(const QString& t, const ValoresObservacao& v, FonteObservacao&, ObservacaoSubstituida& s)
{
    static const QString marca = QStringLiteral("<dias protesto>");
    if (!t.contains(marca))
        return t;
    // With 5 days, sentence mode gives "Sujeito a Protesto após 5 dias do Vencimento" and the
    // plain mode gives "5". With 0 days, sentence mode removes the placeholder and the plain mode
    // prints "0".
    QString valor;
    if (v.gerarObsPadraoVariaveis != 1)
        valor = QString::number(v.diasProtesto);
    else if (v.diasProtesto > 0)
        valor = QStringLiteral("Sujeito a Protesto após %1 dias do Vencimento").arg(v.diasProtesto);
    const QString r = Troca(t, marca, valor);
    s.observacaoDiasProtesto = 1;
    return r;
}

QString Rotina7(const QString& t, const ValoresObservacao& v, FonteObservacao&, ObservacaoSubstituida&)
{
    QString r = Troca(t, QStringLiteral("<valor multa>"), Simples(v.valorMulta));
    // "<multa>" and "<percentual multa>" both take the multa value, unlike "<valor multa>". The
    // brackets are part of the match, so "<multa>" does not hit the longer names and the order is
    // free.
    r = Troca(r, QStringLiteral("<multa>"), Simples(v.multa));
    return Troca(r, QStringLiteral("<percentual multa>"), Simples(v.multa));
}

QString Rotina8(const QString& t, const ValoresObservacao& v, FonteObservacao&, ObservacaoSubstituida&)
{
    QString r = Troca(t, QStringLiteral("<valor mora diaria>"), Simples(v.moraDiaria));
    return Troca(r, QStringLiteral("<percentual mora diaria>"), Simples(v.percentualMoraDiaria));
}

QString Rotina9(const QString& t, const ValoresObservacao& v, FonteObservacao&, ObservacaoSubstituida&)
{
    QString r = Troca(t, QStringLiteral("<valor desconto>"), Simples(v.valorDesconto));
    return Troca(r, QStringLiteral("<percentual desconto>"), Simples(v.desconto));
}

QString Rotina10(const QString& t, const ValoresObservacao& v, FonteObservacao&, ObservacaoSubstituida&)
{
    // The test also keeps an unreadable date from being parsed when the text does not ask for it.
    return t.contains(QStringLiteral("<data desconto>")) ? Troca(t, QStringLiteral("<data desconto>"), DataTexto(v.dataDesconto)) : t;
}

QString Rotina11(const QString& t, const ValoresObservacao& v, FonteObservacao&, ObservacaoSubstituida&)
{
    return t.contains(QStringLiteral("<data protesto>")) ? Troca(t, QStringLiteral("<data protesto>"), DataTexto(v.dataProtesto)) : t;
}

}  // namespace

FonteObservacao& FonteObservacaoBanco()
{
    // Built on the first call and shared from then on. It holds no state between lookups, since
    // each one opens its own query.
    static FonteBanco fonte;
    return fonte;
}

const std::vector<Substituicao>& Substituicoes()
{
    // Order counts: a routine sees the text its predecessors left, so a placeholder inside an
    // inserted value is replaced only if its routine comes later.
    static const std::vector<Substituicao> tabela = {
        {"SubstituiNumeroNota", Rotina1},        {"SubstituiNumeroPedido", Rotina2},
        {"SubstituiCodigoClienteAgente", Rotina3}, {"SubstituiValorAbatimento", Rotina4},
        {"SubstituiValorMulta", Rotina5},        {"SubstituiDiasProtesto", Rotina6},
        {"SubstituiMulta", Rotina7},             {"SubstituiMoraDiaria", Rotina8},
        {"SubstituiDesconto", Rotina9},          {"SubstituiDataDesconto", Rotina10},
        {"SubstituiDataProtesto", Rotina11},
    };
    return tabela;
}

ObservacaoSubstituida SubstituiObservacao(const QString& texto, const ValoresObservacao& valores, FonteObservacao& fonte)
{
    ObservacaoSubstituida resultado;
    resultado.texto = texto;
    for (const Substituicao& s : Substituicoes()) {
        try {
            // The assignment happens only when the routine returns, so an exception leaves the
            // previous text in place. The flags are written straight into the result through the
            // last argument.
            resultado.texto = s.aplica(resultado.texto, valores, fonte, resultado);
        } catch (const std::exception&) {
            // The routine's own replacements are dropped; composition goes on.
        }
    }
    return resultado;
}

}  // namespace korva::impressao
