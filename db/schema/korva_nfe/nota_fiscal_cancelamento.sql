-- What each database cancellation of an NF-e undid: one row per run of
-- pkg_nota_fiscal.cancelar_nfe, with the choices the cancellation dialog made.
CREATE TABLE korva_nfe.nota_fiscal_cancelamento (
    id_nota_fiscal_cancelamento numeric PRIMARY KEY,
    id_nota_fiscal              numeric NOT NULL,
    data_cancelamento           timestamp(0),
    reimprime_nota              numeric(1),
    motivo_cancelamento         varchar(255),
    id_recepcao_fisica          numeric,
    sequencia_pedido_destino    numeric,
    usuario                     varchar(60),
    data_registro               timestamp(0)
);
CREATE INDEX nota_fiscal_cancelamento_nota ON korva_nfe.nota_fiscal_cancelamento (id_nota_fiscal);
CREATE SEQUENCE korva_nfe.sq_nota_fiscal_cancelamento;
