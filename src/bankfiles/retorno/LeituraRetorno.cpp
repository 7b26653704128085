#include "src/bankfiles/retorno/LeituraRetorno.h"

#include "host/host_api.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Conversions.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "src/bankfiles/retorno/Campos.h"
#include "src/foundation/data/BancoCompartilhado.h"

#include <QVarLengthArray>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <iterator>
#include <memory>
#include <mutex>
#include <utility>

namespace korva::retorno {

namespace {

// The first reading never asks: it only gathers keys.
class SemPagamentos : public PagamentoDaModalidade {
public:
    QString NumeroPagamento(const QVariant&) override { return QStringLiteral("0"); }
};

class PagamentosDaJanela : public PagamentoDaModalidade {
public:
    explicit PagamentosDaJanela(platform::db::Query& query) : query_(query) {}

    QString NumeroPagamento(const QVariant& idTituloPagarModalidade) override
    {
        // A line without a modality key finds nothing.
        if (idTituloPagarModalidade.isNull() || idTituloPagarModalidade.toString().isEmpty())
            return QStringLiteral("0");
        query_.Close();
        query_.ParamByName(QStringLiteral("id_titulo_pagar_modalidade"))
            ->SetAsFloat(idTituloPagarModalidade.toString().toDouble());
        query_.Open();
        if (query_.IsEmpty())
            return QStringLiteral("0");
        return query_.FieldByName("SEQUENCIAL_ITEM_PAGAMENTO")->AsString();
    }

private:
    platform::db::Query& query_;
};

// A stored value as the summary shows it: whole numbers without decimals or
// exponent, whatever the column's number type.
QString TextoArmazenado(platform::db::FieldType tipo, const QVariant& armazenado)
{
    if (armazenado.isValid() && (tipo == platform::db::FieldType::Float || tipo == platform::db::FieldType::BCD)) {
        const double valor = platform::db::convert::ToFloat(tipo, armazenado);
        if (valor == std::trunc(valor) && std::abs(valor) < 1e15)
            return QString::number(qint64(valor));
    }
    return platform::db::convert::ToString(tipo, armazenado);
}

// A written value as its column will hold it: empty texts are null, texts
// longer than a text column are cut to its width.
void AjustaAColuna(const platform::db::Field& campo, QVariant& valor)
{
    if (valor.typeId() != QMetaType::QString)
        return;
    const QString& texto = *static_cast<const QString*>(valor.constData());
    if (texto.isEmpty())
        valor = QVariant();
    else if (campo.DataType() == platform::db::FieldType::String && campo.Size() > 0 && texto.size() > campo.Size())
        valor = texto.left(campo.Size());
}

QVariant ValorDaColuna(const platform::db::Field& campo, QVariant valor)
{
    AjustaAColuna(campo, valor);
    return valor;
}

// A short text put together in place and made a string once.
class Montagem {
public:
    void Acrescenta(QStringView texto) { texto_.append(texto.utf16(), texto.size()); }
    void Acrescenta(const char* latin1)
    {
        for (; *latin1; ++latin1)
            texto_.append(char16_t(static_cast<unsigned char>(*latin1)));
    }
    void Acrescenta(qint64 numero)
    {
        char digitos[24];
        const auto fim = std::to_chars(std::begin(digitos), std::end(digitos), numero).ptr;
        for (const char* p = digitos; p < fim; ++p)
            texto_.append(char16_t(*p));
    }
    QString Texto() const { return QString(reinterpret_cast<const QChar*>(texto_.constData()), texto_.size()); }

private:
    QVarLengthArray<char16_t, 128> texto_;
};

// Appends a column of the summary as the row holds it: what the reading wrote
// there, else what the host's new record holds (`registro`, none when it is
// empty).
void AcrescentaColuna(Montagem& destino, const LinhaResultado& linha, Coluna coluna, const platform::db::Field& campo,
                      const platform::db::Field* registro)
{
    const ValorColuna* escrito = linha.Escrito(coluna);
    if (!escrito) {
        if (registro)
            destino.Acrescenta(TextoArmazenado(registro->DataType(), registro->Stored()));
        return;
    }
    switch (escrito->Forma()) {
    case ValorColuna::Tipo::Nulo:
        return;
    case ValorColuna::Tipo::Inteiro:
        destino.Acrescenta(escrito->Inteiro());
        return;
    case ValorColuna::Tipo::Texto:
    case ValorColuna::Tipo::Centavos:
        if (campo.DataType() == platform::db::FieldType::String) {
            const QString quantia = escrito->Forma() == ValorColuna::Tipo::Centavos
                                        ? platform::Decimal::FromCents(escrito->Inteiro()).ToString()
                                        : QString();
            QString decodificado;
            const QStringView texto = escrito->Forma() == ValorColuna::Tipo::Centavos
                                          ? QStringView(quantia)
                                          : linha.TextoDe(*escrito, decodificado);
            destino.Acrescenta(campo.Size() > 0 ? texto.left(campo.Size()) : texto);
            return;
        }
        break;
    default:
        break;
    }
    // Any other value as its column will store it.
    destino.Acrescenta(TextoArmazenado(
        campo.DataType(),
        platform::db::convert::ToStored(campo.DataType(), ValorDaColuna(campo, linha.ComoVariant(*escrito)))));
}

using Campos = std::array<platform::db::Field*, kQuantidadeColunas>;

// CAMPO_TOTAL put together from the row's columns; `registroNovo` tells
// whether columns left alone hold what the host's new record holds.
QString CampoTotal(const LinhaResultado& linha, const Campos& campos, bool registroNovo)
{
    if (linha.CampoTotal() == FormaCampoTotal::NaoEscrito)
        return {};
    Montagem total;
    auto c = [&](Coluna coluna) {
        const platform::db::Field* campo = campos[size_t(coluna)];
        AcrescentaColuna(total, linha, coluna, *campo, registroNovo ? campo : nullptr);
    };
    auto t = [&](const char* texto) { total.Acrescenta(texto); };
    c(Coluna::BANCO);
    switch (linha.CampoTotal()) {
    case FormaCampoTotal::NaoEscrito:
        break;
    case FormaCampoTotal::Completo:
        t("/"), c(Coluna::AGENCIA), t("-"), c(Coluna::DIGITO_AGENCIA), t("/"), c(Coluna::CONTA_CORRENTE), t("-"),
            c(Coluna::DIGITO_CONTA_CORRENTE);
        break;
    case FormaCampoTotal::BancoFornecedor:
        t("/"), c(Coluna::FORNECEDOR);
        break;
    case FormaCampoTotal::BancoAgenciaConta:
        t("/"), c(Coluna::AGENCIA), t("/"), c(Coluna::CONTA_CORRENTE);
        break;
    case FormaCampoTotal::BancoAgenciaContaFornecedor:
        t("/"), c(Coluna::AGENCIA), t("/"), c(Coluna::CONTA_CORRENTE), t("-"), c(Coluna::DIGITO_CONTA_CORRENTE), t("/"),
            c(Coluna::FORNECEDOR);
        break;
    case FormaCampoTotal::Darf:
        t("/DARF/"), c(Coluna::FORNECEDOR);
        break;
    case FormaCampoTotal::Gps:
        t("/GPS/"), c(Coluna::FORNECEDOR);
        break;
    }
    return total.Texto();
}

// Rows one by one through Append and Post, for a host dataset that watches
// its new records.
void AcrescentaUmAUm(platform::db::DataSet& retorno, const Campos& campos, const BlocosLinhas<LinhaResultado>& linhas)
{
    auto escreve = [](platform::db::Field& campo, const QVariant& valor) {
        QVariant armazenar = ValorDaColuna(campo, valor);
        // Emptying a column that is empty changes nothing.
        if (!armazenar.isValid() && campo.IsNull())
            return;
        campo.SetValue(armazenar);
    };
    for (const LinhaResultado& linha : linhas) {
        retorno.Append();
        linha.ParaCadaEscrito([&](Coluna coluna, const QVariant& valor) { escreve(*campos[size_t(coluna)], valor); });
        if (linha.CampoTotal() != FormaCampoTotal::NaoEscrito)
            escreve(*campos[size_t(Coluna::CAMPO_TOTAL)], CampoTotal(linha, campos, true));
        retorno.Post();
    }
}

// Rows moved straight into the dataset: nothing of the host watches a new record.
void AcrescentaDeUmaVez(platform::db::DataSet& retorno, const Campos& campos, BlocosLinhas<LinhaResultado>& linhas)
{
    std::array<int, kQuantidadeColunas> indices{};
    // Fields in the order of the columns take each row's values as they are.
    bool naOrdem = retorno.FieldCount() == kQuantidadeColunas;
    for (int i = 0; i < kQuantidadeColunas; ++i) {
        indices[size_t(i)] = campos[size_t(i)]->Index();
        naOrdem = naOrdem && indices[size_t(i)] == i;
    }
    std::vector<platform::db::DataSet::Values> registros;
    registros.reserve(linhas.size());
    for (LinhaResultado& linha : linhas) {
        const bool total = linha.CampoTotal() != FormaCampoTotal::NaoEscrito;
        QString campoTotal = total ? CampoTotal(linha, campos, false) : QString();
        const quint32 escritos = linha.Mascara();
        std::vector<QVariant> porColuna = linha.RetiraValores();
        platform::db::DataSet::Values valores;
        if (naOrdem)
            valores = std::move(porColuna);
        else
            valores.resize(size_t(retorno.FieldCount()));
        for (quint32 resto = escritos; resto != 0; resto &= resto - 1) {
            const size_t c = size_t(std::countr_zero(resto));
            if (naOrdem) {
                AjustaAColuna(*campos[c], valores[c]);
            } else {
                valores[size_t(indices[c])] = std::move(porColuna[c]);
                AjustaAColuna(*campos[c], valores[size_t(indices[c])]);
            }
        }
        if (total) {
            const size_t c = size_t(Coluna::CAMPO_TOTAL);
            valores[size_t(indices[c])] = ValorDaColuna(*campos[c], std::move(campoTotal));
        }
        registros.push_back(std::move(valores));
    }
    retorno.AppendRecords(std::move(registros));
}

// The row blocks of the last reading, kept for the next one: given back to
// the system, their pages would be faulted in again row by row. A reading
// takes them for itself, so two at once never share them.
class ReservaEntreLeituras {
public:
    // Blocks for about 16,000 rows (some 11 MB) at most are kept.
    static constexpr std::size_t kMaximoBlocos = 512;

    std::shared_ptr<ReservaLinhas> Toma()
    {
        const std::lock_guard<std::mutex> trava(mutex_);
        return guardada_ ? std::exchange(guardada_, nullptr) : std::make_shared<ReservaLinhas>(kMaximoBlocos);
    }
    void Devolve(std::shared_ptr<ReservaLinhas> reserva)
    {
        const std::lock_guard<std::mutex> trava(mutex_);
        guardada_ = std::move(reserva);
    }

private:
    std::mutex mutex_;
    std::shared_ptr<ReservaLinhas> guardada_;
};

ReservaEntreLeituras& ReservaDaJanela()
{
    static ReservaEntreLeituras reserva;
    return reserva;
}

// Gives the reading's blocks back for the next, however the reading ends.
class ReservaEmUso {
public:
    ReservaEmUso() : reserva_(ReservaDaJanela().Toma()) {}
    ~ReservaEmUso() { ReservaDaJanela().Devolve(std::move(reserva_)); }
    ReservaEmUso(const ReservaEmUso&) = delete;
    ReservaEmUso& operator=(const ReservaEmUso&) = delete;
    const std::shared_ptr<ReservaLinhas>& Reserva() const { return reserva_; }

private:
    std::shared_ptr<ReservaLinhas> reserva_;
};

}  // namespace

void ProcessaRetorno(host::TF_Processar_Retorno*& FormRetorno, const Leitor& leitor)
{
    if (!FormRetorno)
        throw platform::Exception(QStringLiteral("A janela de retorno não foi criada."));
    auto& form = *FormRetorno;
    const ArquivoRetorno arquivo = ArquivoRetorno::Le(form.Edit2Text());
    RecusaCaracteresDeControle(arquivo);

    // The row blocks of the last reading serve the first pass, and its own the second.
    const ReservaEmUso emUso;
    const std::shared_ptr<ReservaLinhas>& reserva = emUso.Reserva();
    ColetorDeChaves coletor;
    SemPagamentos semPagamentos;
    ContextoLeitura coleta{arquivo, coletor, semPagamentos, form.ConfirmacaoAgendamento(), reserva};
    {
        ResultadoLeitura previa = leitor(coleta);
        if (previa.recusa) {
            PreencheJanela(form, std::move(previa));
            return;
        }
    }

    ItensCarregados itens(BancoCompartilhado(), coletor);
    PagamentosDaJanela pagamentos(form.Q_LocalizaPagamento());
    ContextoLeitura leitura{arquivo, itens, pagamentos, form.ConfirmacaoAgendamento(), reserva};
    PreencheJanela(form, leitor(leitura));
}

void PreencheJanela(host::TF_Processar_Retorno& form, ResultadoLeitura resultado)
{
    if (resultado.recusa) {
        platform::ui::MessageDlg(*resultado.recusa, platform::ui::mtWarning, platform::ui::mbOK);
        return;
    }
    auto& retorno = form.Q_Retorno();
    // Every column is looked for before the rows change, so that a host
    // dataset lacking one changes nothing.
    for (int i = 0; i < kQuantidadeColunas; ++i)
        retorno.FieldByName(NomeColuna(Coluna(i)));

    retorno.Close();
    retorno.Open();
    if (!retorno.IsEmpty())
        retorno.Delete();  // the template row of the host's query
    Campos campos{};
    for (int i = 0; i < kQuantidadeColunas; ++i)
        campos[size_t(i)] = retorno.FieldByName(NomeColuna(Coluna(i)));

    retorno.DisableControls();
    try {
        if (retorno.CanAppendRecords())
            AcrescentaDeUmaVez(retorno, campos, resultado.linhas);
        else
            AcrescentaUmAUm(retorno, campos, resultado.linhas);
    } catch (...) {
        retorno.Cancel();
        retorno.EnableControls();
        throw;
    }
    retorno.First();
    retorno.EnableControls();

    if (resultado.confirmacaoAgendamento)
        form.SetConfirmacaoAgendamento(*resultado.confirmacaoAgendamento);
    if (resultado.legenda)
        form.SetLabel8Caption(*resultado.legenda);
    if (resultado.processaHabilitado)
        form.SetB_ProcessaEnabled(*resultado.processaHabilitado);
}

}  // namespace korva::retorno
