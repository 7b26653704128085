-- Stand-in: a total closing ('F') closes every settlement transaction of
-- its opening.
CREATE OR REPLACE FUNCTION pkg_caixa_financeira.fechamento_do_periodo()
RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF NEW.tipo = 'F' THEN
        UPDATE korva_fin.transacao_liquidacao
           SET id_caixa_fechamento = NEW.id_caixa_financeira
         WHERE id_caixa_fechamento IS NULL
           AND id_caixa_abertura = (SELECT max(id_caixa_financeira) FROM korva_fin.caixa_financeira
                                     WHERE sequencial_conta_corrente = NEW.sequencial_conta_corrente AND tipo = 'A'
                                       AND id_caixa_financeira < NEW.id_caixa_financeira);
    END IF;
    RETURN NULL;
END;
$$;

CREATE OR REPLACE TRIGGER caixa_financeira_fechamento
    AFTER INSERT ON korva_fin.caixa_financeira
    FOR EACH ROW EXECUTE FUNCTION pkg_caixa_financeira.fechamento_do_periodo();
