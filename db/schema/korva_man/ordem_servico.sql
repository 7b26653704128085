-- Industrial maintenance service orders (open while DATA_ENCERRAMENTO is null).
CREATE TABLE korva_man.ordem_servico (
    numero_ordem_servico  numeric PRIMARY KEY,
    descricao             varchar(255),
    data_abertura         date,
    data_encerramento     date,
    id_objeto_industria   numeric
);
