-- Fleet service orders of a vehicle (open while DATA_ENCERRAMENTO is null).
CREATE TABLE korva_fro.ordem_servico (
    numero_ordem_servico  numeric PRIMARY KEY,
    id_equipamento        numeric NOT NULL,
    data_abertura         date,
    data_encerramento     date
);

CREATE INDEX ordem_servico_equipamento ON korva_fro.ordem_servico (id_equipamento);
