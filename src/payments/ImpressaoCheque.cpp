/*
 * Prints the cheque of one bank movement: Impressao_Cheque picks a printer family from the brand,
 * reads the movement's data and hands both data and city to that family. All output ends in
 * PortaCheque, which owns the file descriptor. The escape family keeps one port open for the whole
 * cheque and lets failures rise as exceptions. The two library families open and close the port
 * for every call line, get failures back as numbers and show them as messages.
 */
#include "src/payments/ImpressaoCheque.h"

#include "platform/core/Exceptions.h"
#include "platform/dotmatrix/RawTextWriter.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/payments/SQLPagamentoTitulo.h"

#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using platform::Decimal;

namespace korva::pagamento {

namespace {

const char kEsc = 27;

void Erro(const QString& texto) { platform::ui::MessageDlg(texto, platform::ui::mtError, {platform::ui::mbOK}); }

QByteArray Bytes(const QString& texto)
{
    platform::dotmatrix::RawTextWriter escrita;
    escrita.Write(texto);
    return escrita.Data();
}

// Writes one call line to the port; false when the port cannot be written.
bool EscreveChamada(const QString& porta, const QString& nome, const QStringList& argumentos)
{
    // Opened for this one call and closed by the destructor on every way out, so the next call
    // finds the port free.
    PortaCheque saida(porta);
    if (!saida.Abre())
        return false;
    try {
        // Empty arguments keep their place: a cheque sent with no message ends in ";)" because the
        // sixth argument is blank. The closing CR LF separates one call from the next.
        saida.Escreve(Bytes(nome + QLatin1Char('(') + argumentos.join(QLatin1Char(';')) + QStringLiteral(")\r\n")));
    } catch (const platform::Exception&) {
        // A write failure becomes false, which the callers turn into 0, the failure code of the
        // library interfaces.
        return false;
    }
    return true;
}

}  // namespace

std::optional<DadosCheque> LeDadosCheque(qint64 sequencialMovimento)
{
    const auto q = sql::Abre(SQLDadosCheque(), {{"SEQUENCIAL", sequencialMovimento}});
    if (q->IsEmpty())
        return std::nullopt;
    DadosCheque d;
    // Dates and amounts arrive as text already laid out for the printers. Only VALOR_DECIMAL is
    // read as a number, for ValorFormatadoCheque.
    d.codigoBanco = q->FieldByName("CODIGO_BANCO")->AsString();
    d.digitoImpressoraCheque = q->FieldByName("DIGITO_IMPRESSORA_CHEQUE")->AsString();
    d.nominal = q->FieldByName("NOMINAL")->AsString();
    d.data = q->FieldByName("DATA")->AsString();
    d.dataSchalter = q->FieldByName("DATA_SCHALTER")->AsString();
    d.valor = q->FieldByName("VALOR")->AsString();
    d.valorSchalter = q->FieldByName("VALOR_SCHALTER")->AsString();
    d.valorDecimal = q->FieldByName("VALOR_DECIMAL")->AsDecimal();
    return d;
}

QString ValorFormatadoCheque(const Decimal& valor) { return FormatFloat(QStringLiteral("0,0.00"), valor); }

// Closes the port when Escreve throws halfway through a cheque and the explicit Fecha is never
// reached.
PortaCheque::~PortaCheque() { Fecha(); }

// O_NOCTTY keeps a serial port from becoming the process's controlling terminal, and O_CLOEXEC
// keeps the descriptor out of programs the process executes.
bool PortaCheque::Abre()
{
    // Releases a descriptor from an earlier call, which would otherwise leak when fd_ is
    // overwritten.
    Fecha();
    // Never O_CREAT: a port that names no device must not become a file.
    fd_ = ::open(caminho_.toLocal8Bit().constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    return fd_ >= 0;
}

void PortaCheque::AbreOuFalha()
{
    // Abre makes no system call after a failed open, so errno still holds the reason.
    if (!Abre())
        throw platform::Exception(QStringLiteral("Erro de entrada/saída na porta %1: %2")
                                      .arg(caminho_, QString::fromLocal8Bit(std::strerror(errno))));
}

void PortaCheque::Escreve(const QByteArray& bytes)
{
    qsizetype feito = 0;
    // A device may accept fewer bytes than offered. With 10 bytes and 6 taken, the next round
    // starts at offset 6 and offers the remaining 4.
    while (feito < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.constData() + feito, size_t(bytes.size() - feito));
        // A signal arrived before anything was written; the same bytes are offered again.
        if (n < 0 && errno == EINTR)
            continue;
        // Zero counts as a failure too, since retrying without progress could loop forever.
        if (n <= 0)
            throw platform::Exception(QStringLiteral("Erro de entrada/saída na porta %1: %2")
                                          .arg(caminho_, QString::fromLocal8Bit(std::strerror(errno))));
        feito += n;
    }
    ::fsync(fd_);
}

void PortaCheque::Fecha()
{
    if (fd_ >= 0)
        ::close(fd_);
    // Makes a second Fecha harmless: Imprime closes explicitly and the destructor then runs as
    // well.
    fd_ = -1;
}

void ImpressoraChequeEscape::Imprime(const DadosCheque& d, const QString& cidade)
{
    PortaCheque porta(porta_);
    porta.AbreOuFalha();
    const QString esc = QString(QChar(kEsc));
    // The reset goes first and the amount last. Payee, city and amount vary in length and end in
    // "$"; the bank digits and the date are sent without a terminator. An amount of 123.45 goes
    // out as ESC v 12345$. If a write fails, the parts before it have already been sent.
    for (const QString& parte : QStringList{esc + QLatin1Char('@'),
                                 esc + QStringLiteral("mREAL$REAIS$"),
                                 esc + QLatin1Char('B') + d.digitoImpressoraCheque,
                                 esc + QLatin1Char('N') + d.nominal + QLatin1Char('$'),
                                 esc + QLatin1Char('C') + cidade + QLatin1Char('$'),
                                 esc + QLatin1Char('D') + d.data,
                                 esc + QLatin1Char('v') + d.valor + QLatin1Char('$')})
        porta.Escreve(Bytes(parte));
    porta.Fecha();
}

int BematechNaPorta::IniciaPorta(const QString& porta)
{
    return EscreveChamada(porta_, QStringLiteral("Bematech_DP_IniciaPorta"), {porta}) ? 1 : 0;
}

int BematechNaPorta::ImprimeCheque(const QString& banco, const QString& valor, const QString& favorecido,
                                   const QString& cidade, const QString& data, const QString& mensagem)
{
    return EscreveChamada(porta_, QStringLiteral("Bematech_DP_ImprimeCheque"),
                          {banco, valor, favorecido, cidade, data, mensagem})
               ? 1
               : 0;
}

void SchalterNaPorta::ChangePort(int indice)
{
    // The interface gives this call no result, so a port that cannot be written shows up later,
    // when SendValor tries the same port and answers 0.
    EscreveChamada(porta_, QStringLiteral("NSCheq_ChangePort"), {QString::number(indice)});
}

int SchalterNaPorta::SendBank(const QString& banco)
{
    return EscreveChamada(porta_, QStringLiteral("cmdsSendBank"), {banco}) ? 1 : 0;
}

int SchalterNaPorta::SendCity(const QString& cidade)
{
    return EscreveChamada(porta_, QStringLiteral("cmdsSendCity"), {cidade}) ? 1 : 0;
}

int SchalterNaPorta::SendDate(int zero, const QString& dia, const QString& mes, const QString& ano)
{
    return EscreveChamada(porta_, QStringLiteral("cmdsSendDate"), {QString::number(zero), dia, mes, ano}) ? 1 : 0;
}

int SchalterNaPorta::SendName(const QString& favorecido)
{
    return EscreveChamada(porta_, QStringLiteral("cmdsSendName"), {favorecido}) ? 1 : 0;
}

int SchalterNaPorta::SendValor(const QString& valor)
{
    return EscreveChamada(porta_, QStringLiteral("cmdsSendValor"), {valor}) ? 1 : 0;
}

void ImpressoraChequeBematech::Imprime(const DadosCheque& d, const QString& cidade)
{
    if (biblioteca_.IniciaPorta(porta_) == 0)
        Erro(QStringLiteral("ERRO ao abrir a Porta ") + porta_ + QStringLiteral(". Verifique!"));
    const int resultado = biblioteca_.ImprimeCheque(d.codigoBanco, ValorFormatadoCheque(d.valorDecimal), d.nominal,
                                                    cidade, d.data, QString());
    // BematechNaPorta answers only 1 or 0; the codes -2 and -3 can come from another
    // implementation of the interface.
    if (resultado == 0)
        Erro(QStringLiteral("Erro de comunicação com a Impressora. Verifique!"));
    else if (resultado == -2)
        Erro(QStringLiteral("Parâmetro Inválido. Verifique!"));
    else if (resultado == -3)
        Erro(QStringLiteral("Banco não encontrado no arquivo de bancos. Verifique!"));
}

int IndicePortaSchalter(const QString& porta)
{
    static const QStringList portas{QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"),
                                    QStringLiteral("COM4")};
    // The comparison is case-sensitive: "COM3" gives 2, while "com3" is not found and gives 0, the
    // same as "COM1".
    const qsizetype indice = portas.indexOf(porta);
    return indice < 0 ? 0 : int(indice);
}

void ImpressoraChequeSchalter::Imprime(const DadosCheque& d, const QString& cidade)
{
    biblioteca_.ChangePort(IndicePortaSchalter(porta_));
    biblioteca_.SendBank(d.codigoBanco);
    biblioteca_.SendCity(cidade.left(20));
    // Cuts DDMMYYYY into day, month and the last two digits of the year: 25122024 gives "25", "12"
    // and "24".
    biblioteca_.SendDate(0, d.dataSchalter.mid(0, 2), d.dataSchalter.mid(2, 2), d.dataSchalter.mid(6, 2));
    biblioteca_.SendName(d.nominal);
    // The amount closes the sequence, and its result decides whether the message appears.
    if (biblioteca_.SendValor(d.valorSchalter) == 0)
        Erro(QStringLiteral("Erro de comunicação com a Impressora. Verifique!"));
}

FamiliaCheque FamiliaDaMarca(const QString& marca)
{
    if (marca == QLatin1String("TSP"))
        return FamiliaCheque::Escape;
    if (marca == QLatin1String("BEMATECH"))
        return FamiliaCheque::Bematech;
    if (marca == QLatin1String("SCHALTER"))
        return FamiliaCheque::Schalter;
    return FamiliaCheque::Nenhuma;
}

void Impressao_Cheque(qint64 sequencialMovimento, const TParametrizacaoImpressoraCheque& impressora,
                      const QString& cidadeEmpresa, const QString& cidadeLocal)
{
    // Decided before the query, so a workstation without a known brand costs no database access.
    const FamiliaCheque familia = FamiliaDaMarca(impressora.MarcaImpressora);
    if (familia == FamiliaCheque::Nenhuma)
        return;
    const auto dados = LeDadosCheque(sequencialMovimento);
    if (!dados)
        return;
    switch (familia) {
    case FamiliaCheque::Escape:
        ImpressoraChequeEscape(impressora.PortaImpressao).Imprime(*dados, cidadeEmpresa);
        break;
    case FamiliaCheque::Bematech: {
        // Declared before the printer because the printer keeps a reference to it; it must live
        // until Imprime returns.
        BematechNaPorta biblioteca(impressora.PortaImpressao);
        ImpressoraChequeBematech(impressora.PortaImpressao, biblioteca).Imprime(*dados, cidadeLocal);
        break;
    }
    case FamiliaCheque::Schalter: {
        SchalterNaPorta biblioteca(impressora.PortaImpressao);
        ImpressoraChequeSchalter(impressora.PortaImpressao, biblioteca).Imprime(*dados, cidadeLocal);
        break;
    }
    case FamiliaCheque::Nenhuma:
        break;
    }
}

}  // namespace korva::pagamento
