-- One slaughtered animal: its slaughter batch, company, place in the batch,
-- sex, teeth and carcass quality.
CREATE TABLE korva_pec.registro_abate (
    id_registro_abate     numeric PRIMARY KEY,
    id_lote_abate         numeric,
    codigo_empresa        numeric,
    sequencia_abate       numeric,
    sexo                  varchar(1),
    numero_dentes         numeric,
    id_qualidade_carcaca  numeric
);

CREATE INDEX registro_abate_lote ON korva_pec.registro_abate (id_lote_abate);
