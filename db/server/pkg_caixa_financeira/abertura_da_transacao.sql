-- Stand-in: a settlement transaction written on an account whose cash is
-- open joins the newest opening ('A') of that account.
CREATE OR REPLACE FUNCTION pkg_caixa_financeira.abertura_da_transacao()
RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF NEW.sequencial_conta_corrente IS NOT NULL AND NEW.id_caixa_abertura IS NULL
       AND NEW.id_caixa_fechamento IS NULL
       AND pkg_caixa_financeira.situacao(NEW.sequencial_conta_corrente) = 'A' THEN
        NEW.id_caixa_abertura := (SELECT max(id_caixa_financeira) FROM korva_fin.caixa_financeira
                                   WHERE sequencial_conta_corrente = NEW.sequencial_conta_corrente AND tipo = 'A');
    END IF;
    RETURN NEW;
END;
$$;

CREATE OR REPLACE TRIGGER transacao_liquidacao_caixa
    BEFORE INSERT OR UPDATE OF sequencial_conta_corrente ON korva_fin.transacao_liquidacao
    FOR EACH ROW EXECUTE FUNCTION pkg_caixa_financeira.abertura_da_transacao();
