-- Kinds of notification (1 boletos to the finance addresses, 2 purchases)
-- with the sender offered first.
CREATE TABLE korva.processo_notificacao (
    id_processo_notificacao  numeric PRIMARY KEY,
    descricao                varchar(100),
    remetente_default        varchar(200)
);
