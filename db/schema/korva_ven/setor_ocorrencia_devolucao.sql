-- Sectors answerable for a return of goods.
CREATE TABLE korva_ven.setor_ocorrencia_devolucao (
    id_setor_ocorrencia_devolucao  numeric PRIMARY KEY,
    descricao                      varchar(100)
);
