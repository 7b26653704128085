-- Freight modalities of the NF-e.
CREATE TABLE korva_fis.modalidade_frete_nfe (
    codigo_modalidade_frete  numeric PRIMARY KEY,
    descricao                varchar(200)
);
INSERT INTO korva_fis.modalidade_frete_nfe (codigo_modalidade_frete, descricao) VALUES
    (0, 'Contratação do Frete por conta do Remetente (CIF)'),
    (1, 'Contratação do Frete por conta do Destinatário (FOB)'),
    (2, 'Contratação do Frete por conta de Terceiros'),
    (3, 'Transporte Próprio por conta do Remetente'),
    (4, 'Transporte Próprio por conta do Destinatário'),
    (9, 'Sem Ocorrência de Transporte');
