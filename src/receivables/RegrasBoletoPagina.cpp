/*
 * Holds the decisions behind the bank-slip page of a receivable title: whether a slip may be
 * created, converted or shown, and which texts, file name, title number and due date go with it. A
 * check answers with a refusal to display or with an empty optional when nothing stands in the
 * way. Title numbers are split by DivideNumeroTitulo, and ProximoNumeroLivre builds on that to
 * find a free one. There is no database access or window here: facts come in as arguments, and
 * formatting and lookup of numbers as callbacks.
 */
#include "src/receivables/RegrasBoletoPagina.h"

#include <QFileInfo>

namespace korva::titulo_receber::boleto_pagina {

using platform::ui::mtError;
using platform::ui::mtInformation;

const char* const kPerguntaGerar = "ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?";
const char* const kPerguntaNotificacao = "Deseja Gerar Notificação para o Título Selecionado?";
const char* const kRecusaRecebimento =
    "Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção "
    "Complementar!";
const char* const kRecusaValorModificado =
    "Operação não permitida porque o valor original do título já foi modificado. Por favor utilize a opção "
    "Substituir ou Complementar!";
const char* const kRecusaSemBoleto =
    "Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!";

// When both conditions hold, the receipt refusal is the one shown, as it is tested first.
std::optional<Recusa> RecusaNovoBoleto(bool temRecebimento, bool valorModificadoPorInstrucao)
{
    if (temRecebimento)
        return Recusa{QString::fromUtf8(kRecusaRecebimento), mtInformation};
    if (valorModificadoPorInstrucao)
        return Recusa{QString::fromUtf8(kRecusaValorModificado), mtInformation};
    return std::nullopt;
}

// DecideConversao does not read temBoleto, so this condition is covered only by calling this check
// as well.
std::optional<Recusa> RecusaSemBoletoGerado(const SituacaoConversao& s)
{
    if (!s.temBoleto)
        return Recusa{QString::fromUtf8(kRecusaSemBoleto), mtInformation};
    return std::nullopt;
}

// The tests run from general to specific and the first that applies decides. A title that itself
// came from a conversion is refused for both types. After that the types part: a substitute
// requires that nothing was received yet, a complement that something was. What is left opens the
// dialog when the withdrawal instruction is there and an amount is still open.
Decisao DecideConversao(TipoBoletoNovo tipo, const SituacaoConversao& s)
{
    const bool substituto = tipo == TipoBoletoNovo::Substituto;
    Decisao d;
    if (s.originadoDeBoleto) {
        d.recusa = Recusa{QStringLiteral("Não é permitido gerar um Boleto %1 de um Título que foi originado de um "
                                         "Boleto Substituto ou Complementar! ")
                              .arg(substituto ? QStringLiteral("Substituto") : QStringLiteral("Complementar")),
                          mtError};
        d.abortaSemMensagem = true;
        return d;
    }
    if (substituto && s.temRecebimento) {
        d.recusa = Recusa{QString::fromUtf8(kRecusaRecebimento), mtInformation};
        return d;
    }
    if (!substituto && !s.temRecebimento) {
        d.recusa = Recusa{QString::fromUtf8("Operação não permitida porque o título não possui histórico de "
                                            "recebimento! Por favor utilize a opção Substituir!"),
                          mtInformation};
        return d;
    }
    const bool emAberto = s.valorAtualizado > platform::Decimal();
    if (s.possuiRetiradaBanco == 1 && emAberto) {
        d.abreDialogo = true;
        return d;
    }
    // A complement gets one message for both remaining causes; the substitute's causes are told
    // apart below.
    if (!substituto) {
        d.recusa = Recusa{QString::fromUtf8("Operação não permitida! O título não possui a instrução (%1) de retirada "
                                            "do banco, ou já está baixado. Por favor verifique!")
                              .arg(s.instrucaoCancelamento),
                          mtInformation};
        return d;
    }
    // The missing instruction is reported before the settled title: with possuiRetiradaBanco 0 and
    // a value of zero, the message is about the instruction.
    if (s.possuiRetiradaBanco == 0)
        d.recusa = Recusa{QString::fromUtf8("Operação não permitida! O título não possui a instrução (%1) de retirada "
                                            "do banco. Por favor verifique!")
                              .arg(s.instrucaoCancelamento),
                          mtInformation};
    else if (s.valorAtualizado == platform::Decimal())
        d.recusa = Recusa{QString::fromUtf8("Operação não permitida porque o título já foi baixado. Por favor "
                                            "verifique!"),
                          mtInformation};
    return d;
}

QString TituloDialogo(TipoBoletoNovo tipo)
{
    return tipo == TipoBoletoNovo::Substituto ? QStringLiteral("Título a Receber Detalhe - Boleto Substituto")
                                              : QStringLiteral("Título a Receber Detalhe - Boleto Complementar");
}

QString OrigemProcesso(TipoBoletoNovo tipo)
{
    return tipo == TipoBoletoNovo::Substituto ? QStringLiteral("S") : QStringLiteral("C");
}

// The remittance counts as open only when both closing date and closing user are missing; either
// one alone lets the slip be shown. A user that is an empty text counts as missing.
std::optional<QString> RecusaRemessaAberta(const QVariant& dataFechamento, const QVariant& usuarioFechamento,
                                           const QVariant& numeroRemessa)
{
    const bool semData = dataFechamento.isNull() || !dataFechamento.isValid();
    const bool semUsuario = usuarioFechamento.isNull() || usuarioFechamento.toString().isEmpty();
    if (!(semData && semUsuario))
        return std::nullopt;
    return QString::fromUtf8("Atenção! Não é possivel visualizar o boleto pois a remessa %1 ainda não foi fechada. "
                             "Por favor, verifique!")
        .arg(numeroRemessa.toString());
}

QString NomeArquivoBoleto(const QString& nomeArmazenado, qint64 titulo)
{
    // A stored name never becomes a path: only its last part is kept, with
    // either kind of slash taken as a folder mark.
    QString nome = nomeArmazenado.trimmed();
    // Must come before QFileInfo, which takes the backslash for a folder mark only on Windows. A
    // stored C:\docs\a.pdf thus gives a.pdf on any platform, while a name ending in a slash has no
    // last part and, for title 12, becomes Tit12.pdf.
    nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
    nome = QFileInfo(nome).fileName();
    if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String(".."))
        return QStringLiteral("Tit%1.pdf").arg(titulo);
    return nome;
}

namespace {

// Oracle's SUBSTR (1-based; null for a count below 1).
QString Substr(const QString& texto, int inicio, int quantidade)
{
    // The start is checked too, because mid() would not treat a start outside the text the way the
    // callers expect, as an empty result.
    if (quantidade < 1 || inicio < 1 || inicio > texto.size())
        return {};
    return texto.mid(inicio - 1, quantidade);
}

// Oracle's INSTR: the 1-based place of the n-th occurrence, 0 when none.
int Instr(const QString& texto, const QString& procura, int ocorrencia)
{
    int de = 0;
    for (int i = 0; i < ocorrencia; ++i) {
        const int achou = texto.indexOf(procura, de);
        if (achou < 0)
            return 0;
        if (i + 1 == ocorrencia)
            return achou + 1;
        // The search goes on after the whole mark, so a separator of several characters is not
        // counted twice by overlap.
        de = achou + procura.size();
    }
    return 0;
}

}  // namespace

// Splits a title number into the part before the first mark, the instalment and what follows the
// third mark. For 123-4, i is 5 and, with no third mark, e is -1; the text "-1" has two
// characters, so the prefix takes 5 - 2 = 3 characters, 123, and the instalment is 4. A number
// without marks, such as 123, has no prefix and is read whole as instalment 123.
PartesNumero DivideNumeroTitulo(const QString& numero, const QString& separador)
{
    // No separator configured: "-" (and "/") stay the marks.
    const QString s = separador.isEmpty() ? QStringLiteral("-") : separador;
    QString f = numero;
    // Slashes and dashes are brought to the one separator in the copy f, so 123/4 splits like
    // 123-4. The prefix and suffix are cut from numero and keep the characters as stored.
    f.replace(QLatin1Char('/'), QLatin1Char('-'));
    f.replace(QLatin1Char('-'), s);
    const int i = Instr(f, s, 1) + 1;
    const int e = Instr(f, s, 3) - 1;
    PartesNumero p;
    p.prefixo = Substr(numero, 1, i - int(QString::number(e).size()));
    if (e > 0)
        p.sufixo = Substr(numero, e + 2, 100);
    const QString parte = Substr(f, i, e < i ? 100 : e - i + 1).trimmed();
    QString digitos;
    for (const QChar c : parte)
        if (c.isDigit())
            digitos += c;
    bool ok = false;
    const qint64 parcela = digitos.toLongLong(&ok);
    // No digits, or more than a qint64 can hold, gives instalment 1: 123- has an empty part after
    // the mark, and the next number tried will be instalment 2.
    p.parcela = ok ? parcela : 1;
    return p;
}

// Counts the instalment up until ocupado reports no holder. From 123-4 the first candidate is
// formata("123", 5); a number without prefix, such as 123, is simply counted on to 124. The text
// is empty when limite attempts find nothing, so the caller has to test for that before using it.
QString ProximoNumeroLivre(const QString& numeroOrigem, const QString& separador,
                           const std::function<QString(const QString& prefixo, qint64 parcela)>& formata,
                           const std::function<std::optional<QString>(const QString& numero)>& ocupado, int limite)
{
    QString atual = numeroOrigem;
    for (int tentativa = 0; tentativa < limite; ++tentativa) {
        const PartesNumero p = DivideNumeroTitulo(atual, separador);
        QString candidato = p.prefixo.trimmed().isEmpty() ? QString::number(p.parcela + 1)
                                                          : formata(p.prefixo, p.parcela + 1);
        // The suffix is joined with a slash whatever the separator, and DivideNumeroTitulo reads a
        // slash as a mark again on the next round.
        if (!p.sufixo.isEmpty())
            candidato += QLatin1Char('/') + p.sufixo;
        const std::optional<QString> dono = ocupado(candidato);
        if (!dono)
            return candidato;
        // Go on from the holder's own number; one that names itself again
        // would loop, so take the candidate then.
        atual = dono->isEmpty() || *dono == atual ? candidato : *dono;
    }
    return {};
}

// Takes the later of the two dates, so the proposal never lies before hoje: a title due yesterday
// gets today, one due tomorrow keeps its date. An invalid due date also gives today.
QDate VencimentoProposto(const QDate& hoje, const QDate& vencimentoOrigem)
{
    return (!vencimentoOrigem.isValid() || hoje > vencimentoOrigem) ? hoje : vencimentoOrigem;
}

// The species is padded with zeros to five digits, 7 being shown as 00007.
QString TextoSemHomologacao(const QString& numeroConta, qint64 especieCobranca)
{
    return QString::fromUtf8("ATENÇÃO: Não está homologada a impressão de boleto para a conta \" %1 \", espécie de "
                             "cobrança %2 e não será possível a emissão do boleto, por favor, contacte o administrador "
                             "do sistema!")
        .arg(numeroConta)
        .arg(especieCobranca, 5, 10, QLatin1Char('0'));
}

QString TipoValor(OpcaoValor opcao) { return opcao == OpcaoValor::Aberto ? QStringLiteral("VA") : QStringLiteral("VT"); }

}  // namespace korva::titulo_receber::boleto_pagina
