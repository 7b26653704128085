/*
 * Describes a monitored trip as nested plain structures and gives one generic way to walk their
 * fields. A Viagem holds its Entregas, each Entrega its NotasFiscais and each NotaFiscal its
 * Itens; Retorno2 is the answer. A Campos overload per message hands name, value and Tipo to a
 * visitor, so the structures know nothing of XML. Opcional and std::optional keep apart a field
 * that was left alone, one that is nil and one that was set. A member added to a structure travels
 * only when its Campos overload visits it as well.
 */
#pragma once

#include "platform/core/Decimal.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// The messages of the layout-"R" monitoring service (SOAP). The order in
// which each Campos visits the fields is the order of the elements on the
// wire and in the copies kept on the load list.
namespace korva::integracoes::viagens::ravexsoap {

// An optional field: sent only once a value was assigned, an empty one
// included.
template <class T>
class Opcional {
public:
    // Takes a bare value and marks the field as assigned, even when the value is empty. Copying
    // one Opcional to another uses the implicit assignment instead, which copies the flag too: an
    // unassigned source leaves the target unassigned, while assigning source.Valor() marks it.
    Opcional& operator=(T valor)
    {
        valor_ = std::move(valor);
        atribuido_ = true;
        return *this;
    }
    // Gives the default value (an empty text or list) when nothing was assigned, so ask
    // Atribuido() before sending.
    const T& Valor() const { return valor_; }
    // Opens the value for editing in place, for instance to push elements into a list. The call
    // alone marks the field as assigned, so a list opened and left empty counts as set.
    T& Altera()
    {
        atribuido_ = true;
        return valor_;
    }
    bool Atribuido() const { return atribuido_; }

private:
    T valor_{};
    bool atribuido_ = false;
};

using Texto = Opcional<QString>;
// A date-time or decimal that may travel as nil. Dates hold the database's
// local time; the wire carries them in UTC.
using DataHora = std::optional<QDateTime>;
using DecimalNil = std::optional<platform::Decimal>;

// One product line of an invoice. Its amounts are plain decimals, not DecimalNil, so a weight that
// was not filled in is visited with the decimal's default value and can't be told from a real one.
struct Item {
    quint8 Sequencia = 0;  // one byte on the service: wraps after 255
    Texto Codigo, Descricao, Unidade;
    platform::Decimal Quantidade, ValorUnitario, PesoUnitario, PesoTotalBruto, PesoTotalLiquido,
        PesoLiquidoUnitario, CubagemUnitaria;
    Texto Lote;
    DataHora ValidoAte, FabricadoEm;
    qint32 DiasValidade = 0;
};

// One invoice of a delivery. Serie, DivisaoEmpresarial and NumeroPedido are plain integers
// although Campos visits them as Nilavel: the structure holds 0 both for a value not filled in and
// for a real zero.
struct NotaFiscal {
    qint16 Sequencia = 0;
    Texto Numero;
    qint32 Serie = 0;
    Texto TipoOperacao, Referencia;
    // Optional here but visited as Obrigatorio, unlike the dates of an Item, so both should be
    // filled before sending.
    DataHora EstimativaInicio, EstimativaFim;
    DecimalNil Peso, PesoLiquido, Cubagem, Valor;
    Texto Observacoes, CodigoVendedor, CodigoPromotor, CodigoSupervisor, CodigoGerente, IdVendedor, NomeVendedor,
        FoneVendedor, EmailVendedor, NomeSupervisor, FoneSupervisor, EmailSupervisor, IdPromotor, NomePromotor,
        FonePromotor, EmailPromotor, IdGerente, NomeGerente, FoneGerente, EmailGerente;
    Opcional<std::vector<Item>> Itens;
    qint32 DivisaoEmpresarial = 0;
    Texto NumeroOrdem;
    qint32 QtdCaixas = 0;
    bool OrdemEspecial = false;
    qint32 NumeroPedido = 0;
};

// One stop of the trip with the invoices handed over there. Latitude and Longitude stay nil
// without a position, which keeps a missing one apart from the coordinate 0.
struct Entrega {
    qint16 Sequencia = 0;
    Texto Codigo, Referencia;
    DecimalNil Latitude, Longitude;
    DataHora EstimativaInicio, EstimativaFim;
    DecimalNil Peso, Cubagem, Valor;
    Texto Endereco, Bairro, Cidade, TipoCliente;
    Opcional<std::vector<NotaFiscal>> NotasFiscais;
    qint32 QtdCaixas = 0;
    qint32 TempoEntrega = 0;
    Texto IniRecebManha, FimRecebManha, IniRecebTarde, FimRecebTarde;
};

// Root of the message sent for a trip. The numeric ids and temperatures are plain integers that
// start at 0, though visited as Nilavel, so 0 degrees and no temperature look the same here.
struct Viagem {
    Texto Identificador;
    DataHora EstimativaInicio, EstimativaFim;
    qint32 IdCliente = 0, IdEmbarcador = 0, IdUnidade = 0;
    Texto CNPJUnidade;
    qint32 IdCooperativa = 0, IdTransportadora = 0;
    Texto CodigoOrigem, Origem, CodigoDestino, Destino;
    qint32 TemperaturaMinima = 0, TemperaturaMaxima = 0;
    Texto Produto, Observacoes, Motorista, Placa, FoneMotorista, Tipo;
    DecimalNil Peso, Valor, Cubagem;
    qint32 ViagemPrioritaria = 0;
    Opcional<std::vector<Entrega>> Entregas;
    Texto NumeroOrdemCarregamento;
    qint32 QtdCaixas = 0;
    bool PossuiOrdemEspecial = false;
    DataHora InicioCarregamento, FimCarregamento, InicioPreFrio;
};

// The reply of both operations ("Retorno" on the wire).
struct Retorno2 {
    // Starts at 0, which is not above 0, so a reply lacking the Id does not count as accepted.
    qint32 Id = 0;
    Texto Mensagem, Identificador;
};

// How a field travels: required ones always, nillable ones as nil without a value.
enum class Tipo { Obrigatorio, Nilavel };

// Visits the fields of each message in their order. A visitor offers
// Campo(name, value, Tipo) for qint*/quint8, bool, platform::Decimal, DecimalNil,
// DataHora, Texto, and Lista(name, Opcional<std::vector<T>>) for the lists.
template <class V>
void Campos(const Item& o, V& v)
{
    // Texto fields pass no Tipo: their own assigned flag decides whether they travel. The message
    // comes in as const, so a visitor can read it but not fill it.
    v.Campo("Sequencia", o.Sequencia, Tipo::Obrigatorio);
    v.Campo("Codigo", o.Codigo);
    v.Campo("Descricao", o.Descricao);
    v.Campo("Unidade", o.Unidade);
    v.Campo("Quantidade", o.Quantidade, Tipo::Obrigatorio);
    v.Campo("ValorUnitario", o.ValorUnitario, Tipo::Obrigatorio);
    v.Campo("PesoUnitario", o.PesoUnitario, Tipo::Obrigatorio);
    v.Campo("PesoTotalBruto", o.PesoTotalBruto, Tipo::Obrigatorio);
    v.Campo("PesoTotalLiquido", o.PesoTotalLiquido, Tipo::Obrigatorio);
    v.Campo("PesoLiquidoUnitario", o.PesoLiquidoUnitario, Tipo::Obrigatorio);
    v.Campo("CubagemUnitaria", o.CubagemUnitaria, Tipo::Obrigatorio);
    v.Campo("Lote", o.Lote);
    v.Campo("ValidoAte", o.ValidoAte, Tipo::Nilavel);
    v.Campo("FabricadoEm", o.FabricadoEm, Tipo::Nilavel);
    v.Campo("DiasValidade", o.DiasValidade, Tipo::Obrigatorio);
}

// Hands the items over through Lista in the middle of the scalar fields, because that is their
// place in the element order.
template <class V>
void Campos(const NotaFiscal& o, V& v)
{
    v.Campo("Sequencia", o.Sequencia, Tipo::Obrigatorio);
    v.Campo("Numero", o.Numero);
    v.Campo("Serie", o.Serie, Tipo::Nilavel);
    v.Campo("TipoOperacao", o.TipoOperacao);
    v.Campo("Referencia", o.Referencia);
    v.Campo("EstimativaInicio", o.EstimativaInicio, Tipo::Obrigatorio);
    v.Campo("EstimativaFim", o.EstimativaFim, Tipo::Obrigatorio);
    v.Campo("Peso", o.Peso, Tipo::Nilavel);
    v.Campo("PesoLiquido", o.PesoLiquido, Tipo::Nilavel);
    v.Campo("Cubagem", o.Cubagem, Tipo::Nilavel);
    v.Campo("Valor", o.Valor, Tipo::Nilavel);
    v.Campo("Observacoes", o.Observacoes);
    v.Campo("CodigoVendedor", o.CodigoVendedor);
    v.Campo("CodigoPromotor", o.CodigoPromotor);
    v.Campo("CodigoSupervisor", o.CodigoSupervisor);
    v.Campo("CodigoGerente", o.CodigoGerente);
    v.Campo("IdVendedor", o.IdVendedor);
    v.Campo("NomeVendedor", o.NomeVendedor);
    v.Campo("FoneVendedor", o.FoneVendedor);
    v.Campo("EmailVendedor", o.EmailVendedor);
    v.Campo("NomeSupervisor", o.NomeSupervisor);
    v.Campo("FoneSupervisor", o.FoneSupervisor);
    v.Campo("EmailSupervisor", o.EmailSupervisor);
    v.Campo("IdPromotor", o.IdPromotor);
    v.Campo("NomePromotor", o.NomePromotor);
    v.Campo("FonePromotor", o.FonePromotor);
    v.Campo("EmailPromotor", o.EmailPromotor);
    v.Campo("IdGerente", o.IdGerente);
    v.Campo("NomeGerente", o.NomeGerente);
    v.Campo("FoneGerente", o.FoneGerente);
    v.Campo("EmailGerente", o.EmailGerente);
    v.Lista("Itens", o.Itens);
    v.Campo("DivisaoEmpresarial", o.DivisaoEmpresarial, Tipo::Nilavel);
    v.Campo("NumeroOrdem", o.NumeroOrdem);
    v.Campo("QtdCaixas", o.QtdCaixas, Tipo::Obrigatorio);
    v.Campo("OrdemEspecial", o.OrdemEspecial, Tipo::Obrigatorio);
    v.Campo("NumeroPedido", o.NumeroPedido, Tipo::Nilavel);
}

// QtdCaixas is visited as Obrigatorio and TempoEntrega as Nilavel though both are plain integers:
// the Tipo is chosen field by field and does not follow from the C++ type.
template <class V>
void Campos(const Entrega& o, V& v)
{
    v.Campo("Sequencia", o.Sequencia, Tipo::Obrigatorio);
    v.Campo("Codigo", o.Codigo);
    v.Campo("Referencia", o.Referencia);
    v.Campo("Latitude", o.Latitude, Tipo::Nilavel);
    v.Campo("Longitude", o.Longitude, Tipo::Nilavel);
    v.Campo("EstimativaInicio", o.EstimativaInicio, Tipo::Obrigatorio);
    v.Campo("EstimativaFim", o.EstimativaFim, Tipo::Obrigatorio);
    v.Campo("Peso", o.Peso, Tipo::Nilavel);
    v.Campo("Cubagem", o.Cubagem, Tipo::Nilavel);
    v.Campo("Valor", o.Valor, Tipo::Nilavel);
    v.Campo("Endereco", o.Endereco);
    v.Campo("Bairro", o.Bairro);
    v.Campo("Cidade", o.Cidade);
    v.Campo("TipoCliente", o.TipoCliente);
    v.Lista("NotasFiscais", o.NotasFiscais);
    v.Campo("QtdCaixas", o.QtdCaixas, Tipo::Obrigatorio);
    v.Campo("TempoEntrega", o.TempoEntrega, Tipo::Nilavel);
    v.Campo("IniRecebManha", o.IniRecebManha);
    v.Campo("FimRecebManha", o.FimRecebManha);
    v.Campo("IniRecebTarde", o.IniRecebTarde);
    v.Campo("FimRecebTarde", o.FimRecebTarde);
}

// Entry point for a whole trip: a visitor's Lista can call Campos again for each delivery and so
// reach the invoices and items through the overloads.
template <class V>
void Campos(const Viagem& o, V& v)
{
    v.Campo("Identificador", o.Identificador);
    v.Campo("EstimativaInicio", o.EstimativaInicio, Tipo::Obrigatorio);
    v.Campo("EstimativaFim", o.EstimativaFim, Tipo::Obrigatorio);
    v.Campo("IdCliente", o.IdCliente, Tipo::Nilavel);
    v.Campo("IdEmbarcador", o.IdEmbarcador, Tipo::Nilavel);
    v.Campo("IdUnidade", o.IdUnidade, Tipo::Nilavel);
    v.Campo("CNPJUnidade", o.CNPJUnidade);
    v.Campo("IdCooperativa", o.IdCooperativa, Tipo::Nilavel);
    v.Campo("IdTransportadora", o.IdTransportadora, Tipo::Nilavel);
    v.Campo("CodigoOrigem", o.CodigoOrigem);
    v.Campo("Origem", o.Origem);
    v.Campo("CodigoDestino", o.CodigoDestino);
    v.Campo("Destino", o.Destino);
    v.Campo("TemperaturaMinima", o.TemperaturaMinima, Tipo::Nilavel);
    v.Campo("TemperaturaMaxima", o.TemperaturaMaxima, Tipo::Nilavel);
    v.Campo("Produto", o.Produto);
    v.Campo("Observacoes", o.Observacoes);
    v.Campo("Motorista", o.Motorista);
    v.Campo("Placa", o.Placa);
    v.Campo("FoneMotorista", o.FoneMotorista);
    v.Campo("Tipo", o.Tipo);
    v.Campo("Peso", o.Peso, Tipo::Nilavel);
    v.Campo("Valor", o.Valor, Tipo::Nilavel);
    v.Campo("Cubagem", o.Cubagem, Tipo::Nilavel);
    v.Campo("ViagemPrioritaria", o.ViagemPrioritaria, Tipo::Obrigatorio);
    v.Lista("Entregas", o.Entregas);
    v.Campo("NumeroOrdemCarregamento", o.NumeroOrdemCarregamento);
    v.Campo("QtdCaixas", o.QtdCaixas, Tipo::Obrigatorio);
    v.Campo("PossuiOrdemEspecial", o.PossuiOrdemEspecial, Tipo::Obrigatorio);
    v.Campo("InicioCarregamento", o.InicioCarregamento, Tipo::Nilavel);
    v.Campo("FimCarregamento", o.FimCarregamento, Tipo::Nilavel);
    v.Campo("InicioPreFrio", o.InicioPreFrio, Tipo::Nilavel);
}

template <class V>
void Campos(const Retorno2& o, V& v)
{
    v.Campo("Id", o.Id, Tipo::Obrigatorio);
    v.Campo("Mensagem", o.Mensagem);
    v.Campo("Identificador", o.Identificador);
}

// The element name of each message.
inline const char* NomeElemento(const Viagem&) { return "Viagem"; }
// The argument only selects the overload by type and its content is not read, so template code can
// name a list element without a switch.
inline const char* NomeElemento(const Entrega&) { return "Entrega"; }
inline const char* NomeElemento(const NotaFiscal&) { return "NotaFiscal"; }
inline const char* NomeElemento(const Item&) { return "Item"; }
inline const char* NomeElemento(const Retorno2&) { return "Retorno"; }

}  // namespace korva::integracoes::viagens::ravexsoap
