-- Slaughter batches an appraisal covers.
CREATE TABLE korva_pcp.sigsif_apuracao_abate_lote (
    id_sigsif_apuracao_abate  numeric NOT NULL,
    id_lote_abate             numeric NOT NULL,
    PRIMARY KEY (id_sigsif_apuracao_abate, id_lote_abate)
);
