#include "src/bankfiles/retorno/LeituraRetorno.h"

#include "host/host_api.h"
#include "platform/core/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/BancoCompartilhado.h"

#include <array>
#include <cmath>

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
        return query_.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO"))->AsString();
    }

private:
    platform::db::Query& query_;
};

QString Juntos(std::initializer_list<QString> partes)
{
    qsizetype tamanho = 0;
    for (const QString& parte : partes)
        tamanho += parte.size();
    QString texto;
    texto.reserve(tamanho);
    for (const QString& parte : partes)
        texto += parte;
    return texto;
}

// A column as the summary shows it: whole numbers without decimals or
// exponent, whatever the column's number type.
QString TextoDoCampo(const platform::db::Field& campo)
{
    const auto tipo = campo.DataType();
    if (!campo.IsNull() && (tipo == platform::db::FieldType::Float || tipo == platform::db::FieldType::BCD)) {
        const double valor = campo.AsFloat();
        if (valor == std::trunc(valor) && std::abs(valor) < 1e15)
            return QString::number(qint64(valor));
    }
    return campo.AsString();
}

// A column of the summary as the row holds it: what the reading wrote there
// (a text cut to the column's width), else what the host's new record holds.
QString TextoDaColuna(const LinhaResultado& linha, Coluna coluna, const platform::db::Field& campo)
{
    if (const auto escrito = linha.Escrito(coluna)) {
        if (!escrito->isValid())
            return {};
        if (escrito->typeId() == QMetaType::LongLong)
            return QString::number(escrito->toLongLong());
        if (escrito->typeId() == QMetaType::QString && campo.DataType() == platform::db::FieldType::String)
            return campo.Size() > 0 ? escrito->toString().left(campo.Size()) : escrito->toString();
    }
    return TextoDoCampo(campo);
}

QString CampoTotal(const LinhaResultado& linha, const std::array<platform::db::Field*, kQuantidadeColunas>& campos)
{
    auto v = [&](Coluna coluna) { return TextoDaColuna(linha, coluna, *campos[size_t(coluna)]); };
    const QString banco = v(Coluna::BANCO);
    switch (linha.CampoTotal()) {
    case FormaCampoTotal::NaoEscrito:
        break;
    case FormaCampoTotal::Completo:
        return Juntos({banco, "/", v(Coluna::AGENCIA), "-", v(Coluna::DIGITO_AGENCIA), "/", v(Coluna::CONTA_CORRENTE),
                       "-", v(Coluna::DIGITO_CONTA_CORRENTE)});
    case FormaCampoTotal::BancoFornecedor:
        return Juntos({banco, "/", v(Coluna::FORNECEDOR)});
    case FormaCampoTotal::BancoAgenciaConta:
        return Juntos({banco, "/", v(Coluna::AGENCIA), "/", v(Coluna::CONTA_CORRENTE)});
    case FormaCampoTotal::BancoAgenciaContaFornecedor:
        return Juntos({banco, "/", v(Coluna::AGENCIA), "/", v(Coluna::CONTA_CORRENTE), "-",
                       v(Coluna::DIGITO_CONTA_CORRENTE), "/", v(Coluna::FORNECEDOR)});
    case FormaCampoTotal::Darf:
        return Juntos({banco, "/DARF/", v(Coluna::FORNECEDOR)});
    case FormaCampoTotal::Gps:
        return Juntos({banco, "/GPS/", v(Coluna::FORNECEDOR)});
    }
    return {};
}

// Text columns are fixed-width: a longer value is cut to the width.
void Escreve(platform::db::Field& campo, const QVariant& valor)
{
    if (!valor.isValid() || (valor.typeId() == QMetaType::QString && valor.toString().isEmpty())) {
        // Emptying a column that is empty changes nothing.
        if (!campo.IsNull())
            campo.Clear();
        return;
    }
    if (campo.DataType() == platform::db::FieldType::String && campo.Size() > 0
        && valor.typeId() == QMetaType::QString) {
        const QString& texto = *static_cast<const QString*>(valor.constData());
        if (texto.size() > campo.Size()) {
            campo.SetValue(texto.left(campo.Size()));
            return;
        }
    }
    campo.SetValue(valor);
}

}  // namespace

void ProcessaRetorno(host::TF_Processar_Retorno*& FormRetorno, const Leitor& leitor)
{
    if (!FormRetorno)
        throw platform::Exception(QStringLiteral("A janela de retorno não foi criada."));
    auto& form = *FormRetorno;
    const ArquivoRetorno arquivo = ArquivoRetorno::Le(form.Edit2Text());

    ColetorDeChaves coletor;
    SemPagamentos semPagamentos;
    ContextoLeitura coleta{arquivo, coletor, semPagamentos, form.ConfirmacaoAgendamento()};
    const ResultadoLeitura previa = leitor(coleta);
    if (previa.recusa) {
        PreencheJanela(form, previa);
        return;
    }

    ItensCarregados itens(BancoCompartilhado(), coletor);
    PagamentosDaJanela pagamentos(form.Q_LocalizaPagamento());
    ContextoLeitura leitura{arquivo, itens, pagamentos, form.ConfirmacaoAgendamento()};
    PreencheJanela(form, leitor(leitura));
}

void PreencheJanela(host::TF_Processar_Retorno& form, const ResultadoLeitura& resultado)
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
    std::array<platform::db::Field*, kQuantidadeColunas> campos{};
    for (int i = 0; i < kQuantidadeColunas; ++i)
        campos[size_t(i)] = retorno.FieldByName(NomeColuna(Coluna(i)));

    retorno.DisableControls();
    try {
        for (const LinhaResultado& linha : resultado.linhas) {
            retorno.Append();
            for (const auto& [coluna, valor] : linha.Escritos())
                Escreve(*campos[size_t(coluna)], valor);
            if (linha.CampoTotal() != FormaCampoTotal::NaoEscrito)
                Escreve(*campos[size_t(Coluna::CAMPO_TOTAL)], CampoTotal(linha, campos));
            retorno.Post();
        }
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
