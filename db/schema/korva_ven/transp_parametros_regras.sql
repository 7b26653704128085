-- A carrier's rule of freight instalments. CRITERIO_APROVACAO_PARCELAS 'S':
-- the first instalment is approved and the last takes what is left; 'T': none
-- approved, every instalment its own percentage.
CREATE TABLE korva_ven.transp_parametros_regras (
    id_transp_parametros_regras  numeric PRIMARY KEY,
    descricao                    varchar(100),
    criterio_aprovacao_parcelas  varchar(1) DEFAULT 'T'
);
