-- Slaughter-inspection appraisals per slaughter day; a closed one
-- (fechamento_data set, situacao not 'A') freezes its batches' documents.
CREATE TABLE korva_pcp.sigsif_apuracao_abate (
    id_sigsif_apuracao_abate  numeric PRIMARY KEY,
    data_abate                date,
    situacao                  varchar(1),
    fechamento_data           timestamp(0)
);
