-- Logistics occurrences and the title occurrence each one recorded.
CREATE TABLE korva_fin.ocorrencia_logistica (
    id_ocorrencia_logistica  numeric PRIMARY KEY,
    id_historico_ocorrencia  numeric
);
